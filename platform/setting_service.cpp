// The entry points: argument checks, the splitting of use cases, and the one or two walks.
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/walk.h"
#include "pq_setting.h"

namespace {

using pq::Message;

constexpr int kSuccess = 0;
constexpr int kFailure = -1;

int fail(Message message, const char* function) {
  pq::log_error(message, function);
  return kFailure;
}

// Reads no further than it must, in case the text has no terminator.
bool too_long(const char* text) {
  return strnlen(text, PQ_MAX_TEXT_LENGTH + 1) > PQ_MAX_TEXT_LENGTH;
}

// What follows the last "_" of a module name; empty if there is no "_".
std::string variant_behind_prefix(std::string_view module_name) {
  const std::size_t cut = module_name.rfind('_');
  return std::string(cut == std::string_view::npos ? "" : module_name.substr(cut + 1));
}

}  // namespace

int checkParam(const char* uc, const char* pqscene, const char* moduleName, int size) noexcept {
  if (uc == nullptr || pqscene == nullptr || moduleName == nullptr) {
    return fail(Message::kInvalidParam, __func__);
  }
  if (too_long(uc)) return fail(Message::kUseCaseTooLong, __func__);
  if (too_long(moduleName)) return fail(Message::kModuleNameTooLong, __func__);
  if (size < PQ_IMAGE_SIZE) return fail(Message::kSizeError, __func__);
  return kSuccess;
}

// A plain scan: building a regular expression touches locale state that threads share.
void CutSettingString(const char* uc, pq::ScenePath& path) noexcept {
  if (uc == nullptr) return;
  std::string_view rest = uc;
  do {
    const std::size_t cut = rest.find('_');
    path.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
  } while (!rest.empty());
}

int getPqSetting(const char* uc, char* pqscene, const char* moduleName, chromatix_params* params,
                 int size) noexcept {
  if (checkParam(uc, pqscene, moduleName, size) != kSuccess) return kFailure;

  pq::ScenePath path{"pq", moduleName};
  CutSettingString(uc, path);
  pq::ScenePath second_path = path;  // A walk consumes its path.
  pq::ModuleFlags flags{};
  std::string scene;

  pq::update_entry(params, path, scene, flags, /*skipBase=*/false);
  pq::log_walk(Message::kFirstWalk, __func__, moduleName, scene.c_str());

  // The second walk keeps the image and the flags: it fills only what the first left undecided.
  if (const std::string variant = variant_behind_prefix(moduleName); !variant.empty()) {
    scene.clear();
    second_path[1] = variant;
    pq::update_entry(params, second_path, scene, flags, /*skipBase=*/true);
    pq::log_walk(Message::kSecondWalk, __func__, variant.c_str(), scene.c_str());
  }

  // Only keys of the graph reach the scene string, and its longest path is far below the bound.
  strncpy_s(pqscene, PQ_SCENE_BUFFER_SIZE, scene.c_str(), scene.size());
  return kSuccess;
}

int getPqSettingSize() noexcept { return PQ_IMAGE_SIZE; }

int getPqSettingString(const char* src, char* dst) noexcept {
  if (src == nullptr || dst == nullptr || too_long(src)) return kFailure;
  if (strcpy_s(dst, PQ_SCENE_BUFFER_SIZE, src) != 0) {
    return fail(Message::kSceneCopyError, __func__);
  }
  return kSuccess;
}

int getAlgoPqSize(const char*, char*, const char*, const std::string& algoName) noexcept {
  const auto size = g_mapGetAlgoPQSize.find(algoName);
  return size == g_mapGetAlgoPQSize.end() ? 0 : static_cast<int>(size->second);
}

int getAlgoPqSetting(const char* uc, char* pqscene, const char* moduleName, void* dst,
                     unsigned int dstSize, const std::string& algoName) noexcept {
  const auto image = std::make_shared<chromatix_params>();
  if (getPqSetting(uc, pqscene, moduleName, image.get(), PQ_IMAGE_SIZE) != kSuccess) {
    return kFailure;
  }
  const auto copier = g_mapGetAlgoPQSetting.find(algoName);
  if (copier == g_mapGetAlgoPQSetting.end()) return kSuccess;
  if (!copier->second) return fail(Message::kEmptyCopier, __func__);
  return copier->second(dst, dstSize, image.get()) == 0 ? kSuccess : kFailure;
}
