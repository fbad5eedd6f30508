#include "tests/support/graph.h"

#include <sstream>

namespace pq::test {
namespace {

// Each rule gives the keys of some nodes. A name stands for several when a part of it lists
// alternatives with "|"; "*" is either variant.
struct Rule {
  std::string nodes;
  std::string keys;
  std::string lender = "";  // Below the variant; empty where the keys are the nodes' own.
};

std::vector<Rule> rules() {
  const std::string categories = "realityothers realityportrait xothers xportrait";
  const std::string borrowers = "aperture|quad|stagger2exp|staggerlong|supernight";
  const std::string styles = "smoothothers vividothers";
  const std::string landscape = "/standard/realityothers/landscape";
  const std::string leaves =
      "airawhdrp airawhdrpface airawhdrplite airawhdrpliteface airawhdrplitequard "
      "airawhdrplitequardface airawhdrpquard airawhdrpquardface airawpsf airawpsfface yuv";
  const std::string reality =
      "colorcheck|moon|text|smoothflower|smoothgreenplant|smoothothers|vividflower|"
      "vividgreenplant|vividothers";
  const std::string others =
      "bluesky|food|night|pet|sunset|supernight|smoothbluesky|smoothfood|smoothnight|smoothsunset|"
      "smoothsupernight|vividbluesky|vividfood|vividnight|vividsunset|vividsupernight";
  const std::string portraits =
      "groupportrait|portrait|smoothgroupportrait|smoothportrait|vividgroupportrait|vividportrait";
  const std::string video_modes = "*/video/hdrvivid|standardvideo/stagger2exp|standard";
  return {
      {"*", "capture preview video"},

      {"*/capture|preview",
       "aperture flash macroshot panorama portraitmode professional quad stagger2exp staggerlong "
       "standard supernight thirdparty timelapse"},
      {"*/capture|preview/standard", categories},
      {"*/capture|preview/standard/realityothers", reality + " landscape"},
      {"*/capture|preview/standard/realityportrait", "groupportrait portrait"},
      {"*/capture|preview/standard/xothers", others},
      {"*/capture|preview/standard/xportrait", portraits},
      {"*/capture|preview/professional", "realityothers"},
      {"*/capture|preview/professional/realityothers", "landscape " + styles},

      {"*/capture/flash|" + borrowers, categories, "capture/standard"},
      {"*/capture/portraitmode", "realityothers xportrait", "capture/standard"},
      {"*/capture/professional/realityothers/landscape|smoothothers|vividothers", "yuv",
       "capture" + landscape},
      {"*/capture" + landscape, leaves},
      {"*/capture/standard/xothers", "smoothpet vividpet"},
      {"*/capture/standard/realityothers/" + reality, leaves, "capture" + landscape},
      {"*/capture/standard/realityportrait/groupportrait|portrait", leaves, "capture" + landscape},
      {"*/capture/standard/xothers/smoothpet|vividpet|" + others, leaves, "capture" + landscape},
      {"*/capture/standard/xportrait/" + portraits, leaves, "capture" + landscape},

      {"*/preview", "scanmode"},
      {"*/preview/" + borrowers, categories, "preview/standard"},
      {"*/preview/portraitmode", "realityothers xportrait", "preview/standard"},
      {"*/preview/professional", "realityportrait"},
      {"*/preview/professional/realityportrait", "portrait"},
      {"*/preview/professional/realityportrait/portrait", "yuv"},
      {"*/preview/professional/realityothers/landscape|smoothothers|vividothers", "yuv",
       "preview" + landscape},
      {"*/preview" + landscape, "yuv"},

      {"*/video", "hdrvivid standardvideo"},
      {"*/video/hdrvivid|standardvideo", "stagger2exp standard"},
      {video_modes,
       "portrait smooth4k smoothothers smoothportrait smoothportrait4k tripod tripodportrait "
       "video4k videoportrait4k vivid4k vividothers vividportrait vividportrait4k"},
      {video_modes + "/video4k|videoportrait4k", "ispnn"},
      {"*/video/standardvideo",
       "aperture colorcheck dualvideo remosiac slowmotion smartcamera superslowmotion thirdparty"},
      {"*/video/standardvideo/aperture|dualvideo|slowmotion|superslowmotion", styles,
       "video/standardvideo/standard"},
      {"q310/video/standardvideo", "professional"},
      {"q310/video/standardvideo/professional", styles, "video/standardvideo/standard"},
      {"q360/video/standardvideo", "macroshot"},
      {"q360/video/standardvideo/macroshot|remosiac|smartcamera", styles,
       "video/standardvideo/standard"},
  };
}

std::vector<std::string> expand(const std::string& pattern) {
  std::vector<std::string> names{""};
  for (const std::string& part : split(pattern, '/')) {
    std::vector<std::string> longer;
    for (const std::string& name : names) {
      for (const std::string& key : split(part == "*" ? "q310|q360" : part, '|')) {
        longer.push_back(name.empty() ? key : name + "/" + key);
      }
    }
    names = longer;
  }
  return names;
}

// "3 19-22" is 3, 19, 20, 21 and 22.
std::set<int> modules(const std::string& list) {
  std::set<int> numbers;
  for (const std::string& item : split(list)) {
    const auto ends = split(item, '-');
    for (int n = std::stoi(ends.front()); n <= std::stoi(ends.back()); ++n) numbers.insert(n);
  }
  return numbers;
}

}  // namespace

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

const Graph& graph() {
  static const Graph model = [] {
    Graph nodes{{"", {{"q310", "q310"}, {"q360", "q360"}}}};
    for (const Rule& rule : rules()) {
      for (const std::string& node : expand(rule.nodes)) {
        const std::string owner = rule.lender.empty() ? node : node.substr(0, 5) + rule.lender;
        for (const std::string& group : split(rule.keys)) {
          for (const std::string& key : split(group, '|')) {
            nodes[node][key] = owner + "/" + key;
            nodes.try_emplace(owner + "/" + key);
          }
        }
      }
    }
    return nodes;
  }();
  return model;
}

std::string Route::variant() const { return keys.empty() ? "" : keys.front(); }

std::string Route::use_case() const {
  std::string text;
  for (std::size_t i = 1; i < keys.size(); ++i) text += (i == 1 ? "" : "_") + keys[i];
  return text;
}

std::string Route::scene() const {
  std::string text = "_pq";
  for (const std::string& key : keys) text += "_" + key;
  return text;
}

const std::vector<Route>& routes() {
  static const std::vector<Route> all = [] {
    std::vector<Route> found(1);
    for (std::size_t i = 0; i < found.size(); ++i) {
      for (const auto& [key, node] : graph().at(found[i].node)) {
        found.push_back({found[i].keys, node});
        found.back().keys.push_back(key);
      }
    }
    return found;
  }();
  return all;
}

Route route_to(const std::string& node) { return {split(node, '/'), node}; }

Route follow(const std::vector<std::string>& keys) {
  Route route;
  for (const std::string& key : keys) {
    const auto& children = graph().at(route.node);
    if (!children.contains(key)) break;
    route.keys.push_back(key);
    route.node = children.at(key);
  }
  return route;
}

const std::map<std::string, Decisions>& deciding_nodes() {
  static const auto all = [] {
    const struct {
      const char* nodes;
      const char* written;
      const char* claimed;
    } kCases[] = {
        {"q310", "6 13 14 43", "0 1 3-5 15-17 19-42 45-48 50-67"},
        {"q360", "1 6 13 14 43", "0 3-5 15-17 19-42 45-48 50-67"},

        {"q310/capture", "0 6 13 14 19 23 26 28 29 34 51 57 65",
         "1 3-5 15-17 20-22 24 25 27 30-33 35-42 45-48 50 52-56 58-64 66 67"},
        {"q360/capture", "0 1 19 23 26 28 29 34 51 57 65",
         "3-5 15-17 20-22 24 25 27 30-33 35-42 45-48 50 52-56 59-64 66 67"},
        {"*/capture/macroshot", "0 4 57", ""},
        {"*/capture/thirdparty", "0", ""},
        {"*/capture/standard/realityothers/landscape/"
         "airawhdrp|airawhdrpface|airawhdrplite|airawhdrpliteface",
         "4 57 65", ""},

        {"q310/preview", "0 4 19 23 26 28 29 34 40 44 51 52 57 62 65 66",
         "1 3 5 15-17 20-22 24 25 27 30-33 35-39 41 42 45-48 50 53-56 59-61 63 64 67"},
        {"q360/preview", "0 1 4 19 23 26 28 29 34 40 44 51 52 57 62 65 66",
         "3 5 15-17 20-22 24 25 27 30-33 35-39 41 42 45-48 50 53-56 59-61 63 64 67"},
        {"*/preview/macroshot|thirdparty", "0 19 51 52 57 62", ""},
        {"*/preview/standard/realityothers/"
         "smoothflower|smoothgreenplant|smoothothers|vividflower|vividgreenplant|vividothers",
         "3 17", ""},
        {"*/preview/standard/xothers/bluesky|food|night|pet|sunset|supernight", "17", ""},
        {"*/preview/standard/xothers/"
         "smoothbluesky|smoothfood|smoothnight|smoothsunset|smoothsupernight|"
         "vividbluesky|vividfood|vividnight|vividsunset|vividsupernight",
         "3 17", ""},
        {"*/preview/standard/xportrait/groupportrait|portrait", "17", ""},
        {"*/preview/standard/xportrait/"
         "smoothgroupportrait|smoothportrait|vividgroupportrait|vividportrait",
         "3 17", ""},

        {"*/video/hdrvivid", "0 1 15 19 26 27 30 31 46 47 51 65 67", "4 17 23 37 52 57 62"},
        {"*/video/hdrvivid/stagger2exp", "0 31 46", ""},
        {"q310/video/standardvideo", "0 1 16 19 26 30 31 47 48 51 65 67",
         "3-5 15 17 20-25 27-29 32-42 45 46 50 52-57 59-64 66"},
        {"q360/video/standardvideo", "0 1 13 16 19 23 26 30 31 47 48 51 52 54 57 62 65 67",
         "3-5 15 17 20-22 24 25 27-29 32-42 45 46 50 53 55 56 59-61 63 64 66"},
        {"*/video/standardvideo/stagger2exp", "0", ""},
        {"*/video/standardvideo/standard/portrait|vivid4k|vividothers", "26", ""},
    };
    std::map<std::string, Decisions> nodes;
    for (const auto& [pattern, written, claimed] : kCases) {
      for (const std::string& node : expand(pattern)) {
        nodes[node] = {modules(written), modules(claimed)};
      }
    }
    return nodes;
  }();
  return all;
}

}  // namespace pq::test
