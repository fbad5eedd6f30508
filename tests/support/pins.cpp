#include "tests/support/pins.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "tests/support/graph.h"

namespace pq::test {
namespace {

constexpr int kLine = 64;
const std::string kBase = "base";
const std::string kWhole = "*";

constexpr char kHeader[] =
    "# Every image that the library produces, pinned by hashes. Written by scripts/pin_images.sh:\n"
    "# run it after a tuning change is meant, and commit this listing with the change.\n"
    "#\n"
    "#   IMAGE PART * HASH        all the bytes of a module's region, or of the rest of the image\n"
    "#   IMAGE PART OFFSET HASH   the bytes from OFFSET to the next multiple of 64: every such "
    "line\n"
    "#                            of the base image, and of each other content of a part the "
    "lines\n"
    "#                            that differ from the base, under the first image that holds it\n";

// A module's region, or the bytes outside all of them.
struct Part {
  std::string name;
  std::vector<Range> ranges;
};

const std::vector<Part>& parts() {
  static const auto all = [] {
    std::vector<Part> modules;
    std::vector<Range> regions;
    for (const auto& [module, region] : kRegions) {
      modules.push_back({std::to_string(module), {region}});
      regions.push_back(region);
    }
    std::sort(regions.begin(), regions.end(), [](Range a, Range b) { return a.first < b.first; });
    Part rest{"rest", {}};
    int first = 0;
    for (const Range& region : regions) {
      if (first < region.first) rest.ranges.push_back({first, region.first});
      first = region.end;
    }
    rest.ranges.push_back({first, PQ_IMAGE_SIZE});
    modules.push_back(rest);
    return modules;
  }();
  return all;
}

// The part cut where the image's offsets pass a multiple of kLine.
std::vector<Range> lines_of(const Part& part) {
  std::vector<Range> lines;
  for (const Range& range : part.ranges) {
    for (int first = range.first; first < range.end; first = lines.back().end) {
      lines.push_back({first, std::min(range.end, (first / kLine + 1) * kLine)});
    }
  }
  return lines;
}

// Each step is a bijection of the state, so a change to any one word always moves the 64-bit hash;
// the final mixing makes any 32 bits of it as good as any others.
class Hash {
 public:
  Hash& add(const Image& image, Range range) {
    const unsigned char* bytes = image.bytes();
    int at = range.first;
    for (; at + 8 <= range.end; at += 8) {
      std::uint64_t word = 0;
      for (int byte = 7; byte >= 0; --byte) word = word << 8 | bytes[at + byte];
      step(word);
    }
    for (; at < range.end; ++at) step(bytes[at]);
    return *this;
  }

  std::string whole() const { return hex(mixed(), 16); }
  std::string line() const { return hex(mixed() >> 32, 8); }

 private:
  void step(std::uint64_t word) { state_ = (state_ ^ word) * 0x100000001B3; }

  std::uint64_t mixed() const {
    std::uint64_t h = state_;
    h = (h ^ h >> 30) * 0xBF58476D1CE4E5B9;
    h = (h ^ h >> 27) * 0x94D049BB133111EB;
    return h ^ h >> 31;
  }

  static std::string hex(std::uint64_t value, int digits) {
    std::string text(digits, '0');
    for (int at = digits - 1; at >= 0; --at, value >>= 4) text[at] = "0123456789abcdef"[value & 15];
    return text;
  }

  std::uint64_t state_ = 0xCBF29CE484222325;
};

std::string whole_hash(const Image& image, const Part& part) {
  Hash hash;
  for (const Range& range : part.ranges) hash.add(image, range);
  return hash.whole();
}

std::string line_hash(const Image& image, Range line) { return Hash().add(image, line).line(); }

// The pinned images, in the listing's order.
std::vector<std::string> image_names() {
  std::vector<std::string> names{kBase};
  for (const auto& [node, decisions] : deciding_nodes()) names.push_back(node);
  return names;
}

std::string node_of(const std::string& name) { return name == kBase ? "" : name; }

using Key = std::pair<std::string, std::string>;  // An image and a part.

struct Listing {
  explicit Listing(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string image, part, offset, hash;
      if (line.starts_with('#') || !(fields >> image >> part >> offset >> hash)) continue;
      if (images.empty() || images.back() != image) images.push_back(image);
      if (offset == kWhole) {
        wholes[{image, part}] = hash;
      } else {
        listed[{image, part}][std::stoi(offset)] = hash;
      }
    }
  }

  std::string whole(const std::string& image, const Part& part) const {
    const auto found = wholes.find({image, part.name});
    return found == wholes.end() ? "" : found->second;
  }

  // The first line of `part` in `image` that differs from the listing's.
  Range first_moved_line(const std::string& name, const Part& part, const Image& image) const {
    const std::map<int, std::string>* own = nullptr;  // Those of the first image to hold it.
    const std::string expected = whole(name, part);
    for (const std::string& holder : images) {
      const auto found = listed.find({holder, part.name});
      if (holder == kBase || found == listed.end() || whole(holder, part) != expected) continue;
      own = &found->second;
      break;
    }
    const auto base = listed.find({kBase, part.name});
    for (const Range& line : lines_of(part)) {
      std::string pinned;
      if (own != nullptr && own->contains(line.first)) {
        pinned = own->at(line.first);
      } else if (base != listed.end() && base->second.contains(line.first)) {
        pinned = base->second.at(line.first);
      }
      if (line_hash(image, line) != pinned) return line;
    }
    return part.ranges.front();  // Only where the listing contradicts itself.
  }

  std::vector<std::string> images;
  std::map<Key, std::string> wholes;
  std::map<Key, std::map<int, std::string>> listed;  // The lines of each, by offset.
};

std::string describe(const Part& part) {
  return part.name == "rest" ? "the bytes outside the modules" : "module " + part.name;
}

}  // namespace

std::string pin_listing(const ImageSource& source) {
  std::ostringstream out;
  out << kHeader;
  const Image base = source("");
  std::map<std::string, std::string> base_wholes;
  std::set<Key> held;  // A part and a content of it whose lines are listed.
  for (const std::string& name : image_names()) {
    std::optional<Image> own;
    if (name != kBase) own = source(name);
    const Image& pinned = own ? *own : base;
    for (const Part& part : parts()) {
      const std::string whole = whole_hash(pinned, part);
      out << name << ' ' << part.name << ' ' << kWhole << ' ' << whole << '\n';
      if (name == kBase) base_wholes[part.name] = whole;
      if (name != kBase &&
          (whole == base_wholes[part.name] || !held.insert({part.name, whole}).second)) {
        continue;
      }
      for (const Range& line : lines_of(part)) {
        if (name != kBase && first_difference(pinned, base, line) == kSame) continue;
        out << name << ' ' << part.name << ' ' << line.first << ' ' << line_hash(pinned, line)
            << '\n';
      }
    }
  }
  return out.str();
}

std::vector<std::string> unpinned(const std::string& text, const ImageSource& source) {
  const Listing listing(text);
  const std::vector<std::string> names = image_names();
  std::vector<std::string> faults;
  for (const std::string& name : listing.images) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      faults.push_back(name + ": pinned, but no longer an image that the library produces");
    }
  }
  for (const std::string& name : names) {
    if (std::find(listing.images.begin(), listing.images.end(), name) == listing.images.end()) {
      faults.push_back(name + ": not pinned");
      continue;
    }
    const Image image = source(node_of(name));
    std::optional<std::pair<Range, const Part*>> first;
    for (const Part& part : parts()) {
      if (whole_hash(image, part) == listing.whole(name, part)) continue;
      const Range moved = listing.first_moved_line(name, part, image);
      if (!first || moved.first < first->first.first) first = {moved, &part};
    }
    if (first) {
      const auto [line, part] = *first;
      faults.push_back(name + ": " + describe(*part) + " moved, first within bytes [" +
                       std::to_string(line.first) + ", " + std::to_string(line.end) + ")");
    }
  }
  return faults;
}

}  // namespace pq::test
