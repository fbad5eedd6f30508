/*
 * Turns the catalog into one base image and, for every block, the list of writes that it makes. A
 * module's base values are run first and its blocks then start from them; the stretches follow,
 * and the second instances come last because they copy bytes that must already be in the image.
 * ImageBuilder holds the image and the regions claimed so far, while `within` adds to any fault
 * the name of the part that was being run.
 */
#include "tools/compiler.h"

#include <algorithm>
#include <map>
#include <optional>

#include "pq_setting.h"

namespace pq::tuning {
namespace {

// The last four bytes of the image are padding.
constexpr Span kFields{0, PQ_IMAGE_SIZE - 4};

// Runs `work`, putting `name` in front of any error, and the line that entered what is named
// behind one that names no line of its own.
template <typename Function>
void within(const std::string& name, const Line* entry, Function work) {
  // Error derives from std::runtime_error, so its handler must stand before the general one, or
  // the line of entry would never be added.
  try {
    work();
  } catch (const Error& error) {
    if (error.located || entry == nullptr) throw std::runtime_error(name + ", " + error.what());
    throw std::runtime_error(name + ", " + Error(error, *entry).what());
  } catch (const std::exception& error) {
    throw std::runtime_error(name + ", " + error.what());
  }
}

// The base image, put together from regions that must not overlap.
class ImageBuilder {
 public:
  // The region is reserved before anything is copied, so a bad one never reaches the image. The
  // Base is handed back because the blocks of the module need it.
  Base add(const std::string& owner, Span region, const std::function<void(Base&)>& values) {
    reserve(owner, region);
    Base base(region);
    values(base);
    std::copy(base.bytes().begin(), base.bytes().end(), &image_[region.offset]);
    return base;
  }

  void add(const std::string& owner, const SecondInstance& instance) {
    const Span original = instance.original;
    const int offset = instance.offset;
    // `reserve` looks only at the destination, so the source needs a check of its own.
    if (!kFields.contains(original)) throw Error(original.offset, "outside the image");
    if (original.overlaps({offset, original.size})) throw Error(offset, "overlaps its original");
    reserve(owner, {offset, original.size});
    std::copy_n(&image_[original.offset], original.size, &image_[offset]);
  }

  const Bytes& image() const { return image_; }

 private:
  void reserve(const std::string& owner, Span region) {
    if (region.size <= 0 || !kFields.contains(region)) {
      throw Error(region.offset, "outside the image");
    }
    // Regions that merely touch do not overlap. With 100 to 200 taken, 200 to 300 is accepted,
    // while 150 to 250 is refused at offset 150, the first shared byte.
    for (const auto& [other, taken] : regions_) {
      if (!taken.overlaps(region)) continue;
      throw Error(std::max(taken.offset, region.offset), "overlaps " + other);
    }
    regions_.emplace_back(owner, region);
  }

  Bytes image_ = Bytes(PQ_IMAGE_SIZE);
  std::vector<std::pair<std::string, Span>> regions_;
};

void compile_module(const Module& module, ImageBuilder& image, std::vector<CompiledBlock>& blocks) {
  const std::string name = "module " + std::to_string(module.number);
  // Empty until the base has run. If that throws, `within` throws in turn, so the blocks below
  // never see it unset.
  std::optional<Base> base;
  within(name + ", base", &module.line,
         [&] { base = image.add(name, module.region, module.base); });
  for (const NamedBlock& block : module.blocks) {
    within(name + ", block " + block.name, nullptr, [&] {
      Override values(*base);
      block.write(values);
      blocks.push_back({module.number, block.name, values.writes()});
    });
  }
}

}  // namespace

Compiled compile(Catalog catalog) {
  std::map<int, Line> entered;
  for (const Module& module : catalog.modules) {
    // For a number already present, emplace leaves the first line in place, so the message can
    // name both entries.
    const auto [first, is_new] = entered.emplace(module.number, module.line);
    if (is_new) continue;
    throw std::runtime_error("module " + std::to_string(module.number) + " is entered twice, at " +
                             where(first->second) + " and at " + where(module.line));
  }
  // The numbers are unique by now, so the order is fully determined although std::sort is not
  // stable.
  std::sort(catalog.modules.begin(), catalog.modules.end(),
            [](const Module& a, const Module& b) { return a.number < b.number; });
  ImageBuilder image;
  std::vector<CompiledBlock> blocks;
  for (const Module& module : catalog.modules) compile_module(module, image, blocks);
  for (const Stretch& stretch : catalog.stretches) {
    const std::string name = "the stretch at " + std::to_string(stretch.region.offset);
    within(name, &stretch.line, [&] { image.add(name, stretch.region, stretch.base); });
  }
  for (const SecondInstance& instance : catalog.second_instances) {
    const std::string name = "the second instance at " + std::to_string(instance.offset);
    within(name, &instance.line, [&] { image.add(name, instance); });
  }
  return {image.image(), std::move(blocks)};
}

}  // namespace pq::tuning
