#include "tests/support/image.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/graph.h"

namespace pq::test {

const std::map<int, Range> kRegions{
    {0, {3'005'720, 3'015'816}},  {1, {3'049'704, 3'050'140}},  {3, {3'017'816, 3'018'280}},
    {4, {108'664, 112'816}},      {6, {2'563'288, 2'983'064}},  {13, {16, 39'308}},
    {14, {224'800, 280'808}},     {15, {3'104'952, 3'104'992}}, {16, {3'104'912, 3'104'952}},
    {17, {280'848, 449'236}},     {19, {1'525'116, 1'530'244}}, {23, {83'768, 87'868}},
    {26, {497'600, 512'984}},     {27, {512'984, 547'592}},     {28, {568'692, 612'396}},
    {29, {612'396, 656'100}},     {30, {551'812, 556'032}},     {31, {560'252, 564'472}},
    {34, {3'017'608, 3'017'632}}, {40, {3'068'820, 3'068'948}}, {43, {1'825'824, 1'825'836}},
    {44, {3'114'852, 3'114'968}}, {46, {564'472, 568'692}},     {47, {547'592, 551'812}},
    {48, {556'032, 560'252}},     {51, {202'280, 224'800}},     {52, {3'104'992, 3'114'852}},
    {54, {656'696, 1'050'112}},   {57, {449'408, 475'268}},     {62, {2'983'064, 3'003'932}},
    {65, {124'448, 202'280}},     {66, {106'152, 107'956}},     {67, {3'205'104, 3'205'144}},
};

Image::Image(unsigned char fill) : params_(new chromatix_params) {
  std::memset(params_->bytes, fill, PQ_IMAGE_SIZE);
}

std::vector<int> Image::words(int offset, int count, int stride) const {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(at(offset + i * stride));
  return values;
}

void Image::take(const Image& other, Range range) {
  std::memcpy(params_->bytes + range.first, other.bytes() + range.first, range.end - range.first);
}

int first_difference(const Image& a, const Image& b, Range range, int shift) {
  const unsigned char* first = a.bytes() + range.first;
  const unsigned char* other = b.bytes() + range.first + shift;
  if (std::memcmp(first, other, range.end - range.first) == 0) return kSame;
  return static_cast<int>(std::mismatch(first, a.bytes() + range.end, other).first - a.bytes());
}

Image request(const std::string& module_name, const std::string& use_case) {
  Image image;
  std::vector<char> scene(PQ_SCENE_BUFFER_SIZE, '?');
  if (getPqSetting(use_case.c_str(), scene.data(), module_name.c_str(), image.params(),
                   PQ_IMAGE_SIZE) != 0) {
    throw std::runtime_error("refused: " + module_name + " " + use_case);
  }
  image.scene = scene.data();
  return image;
}

Image image_of(const std::string& node) {
  const Route route = route_to(node);
  return request(route.variant(), route.use_case());
}

}  // namespace pq::test
