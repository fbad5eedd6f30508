// The algorithms whose block of the image can be requested alone.
#include <cerrno>

#include "platform/device.h"
#include "pq_setting.h"

namespace {

// Auto white balance: the region of module 6.
constexpr char kAwbName[] = "awbAlgo";
constexpr std::size_t kAwbOffset = 2'563'288;
constexpr std::size_t kAwbSize = 419'776;

}  // namespace

int GetAlgoPQSettingAwb(void* dst, unsigned int dstSize, void* params) noexcept {
  if (params == nullptr) return EINVAL;
  return memcpy_s(dst, dstSize, static_cast<const unsigned char*>(params) + kAwbOffset, kAwbSize);
}

decltype(g_mapGetAlgoPQSize) g_mapGetAlgoPQSize{{kAwbName, kAwbSize}};
decltype(g_mapGetAlgoPQSetting) g_mapGetAlgoPQSetting{{kAwbName, GetAlgoPQSettingAwb}};
