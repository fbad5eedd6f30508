/* Picture-quality tuning for one camera: name a variant and a use case, get a parameter image.
 *
 * Ownership. The caller owns every buffer, and the library keeps no pointer once a call returns.
 *
 * Threading. Any function may be called from any thread, at the same time as any other, provided
 * that the calls write to different buffers. The library takes no lock and starts no thread.
 *
 * Failures. Results are 0 for success and -1 for failure; each function lists its own. No exception
 * leaves the library: an exhausted heap ends the process.
 *
 * The log. Every request logs, the successful ones included: one line at the info level (4) for
 * each walk over the scenes, with the module name and how far the walk matched. Each failure that a
 * function below says it logs is a line at the error level (6). A module name with a prefix, such
 * as "cam_front_q310", is walked twice: first whole, which matches no variant and logs
 * "moduleName0:cam_front_q310, pqsetting _pq" (no failure), then by the part after its last "_",
 * which logs "moduleName1:q310, pqsetting _pq_q310...". On the device the lines go to its log.
 * Elsewhere the stand-in libpq_host.so prints them on standard error, from the least level that the
 * environment variable PQ_HOST_LOG_LEVEL names: unset or 4, all of them; 6, the errors; 7, none.
 * There a program may also take the lines itself, by defining and exporting (-rdynamic)
 *   int HiLogPrintDictNew(int type, int level, unsigned int domain, const char* tag,
 *                         unsigned int library_id, unsigned int format_offset,
 *                         const char* format, ...);
 * in place of the stand-in. Its arguments hold: `type` 3, the core log; `level` 4 or 6; `domain`
 * 0xD002510; `tag` "HDF_LOG_TAG"; `library_id` the first four bytes of this library's build
 * identifier (0 if it has none); `format_offset` where `format` lies in the library's section
 * "_hilog_"; `format` a printf format that begins "[%s]: %s:", followed by its arguments: the
 * reporting function's name twice, then for a walk the module name and the scene string. The
 * result is ignored. It may be called from several threads at once, as requests are.
 *
 * Bounded copies. The library copies through the device's memcpy_s, strcpy_s and strncpy_s. What
 * this header says of a refused copy (that the destination is cleared or left empty) and of
 * overlapping buffers (that they are refused) holds as far as those calls keep it; the stand-ins in
 * libpq_host.so do.
 *
 * The functions that take standard-library objects are C++ only, and their caller must be built
 * against the same standard library as this one.
 */
#ifndef PQ_SETTING_H_
#define PQ_SETTING_H_

#ifdef __cplusplus
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>
#define PQ_NOEXCEPT noexcept
#else
#define PQ_NOEXCEPT
#endif

#define PQ_EXPORT __attribute__((visibility("default")))

enum {
  PQ_IMAGE_SIZE = 3744760,    /* Bytes in a parameter image. */
  PQ_SCENE_BUFFER_SIZE = 255, /* Bytes in a scene buffer, the terminator included. */
  PQ_MAX_TEXT_LENGTH = 255,   /* Characters in a use case or a module name. */
  PQ_MODULE_COUNT = 71        /* Modules, the units in which scenes override the image. */
};

/* The parameter image: little-endian fields at fixed offsets, with no header. It is too large for
 * most stacks. */
typedef struct chromatix_params {
  unsigned char bytes[PQ_IMAGE_SIZE] __attribute__((aligned(8)));
} chromatix_params;

#ifdef __cplusplus
extern "C" {
#endif

/* Fills `params` with the tuning for a use case and writes the scene string into `pqscene`.
 *
 *   uc          scene keys joined by "_", such as "capture_standard_xothers_food"
 *   pqscene     PQ_SCENE_BUFFER_SIZE bytes; receives "_pq", then "_" and each key that matched
 *   moduleName  the camera variant, "q310" or "q360", optionally behind a prefix ending in "_"
 *   params      written whole; if null, nothing is looked up, `pqscene` becomes empty and the
 *               result is 0, provided that `size` passes its check
 *   size        the size of `params` in bytes: PQ_IMAGE_SIZE or more, of which the first
 *               PQ_IMAGE_SIZE are written. It is checked whether or not `params` is null, and
 *               first: a null `params` with a `size` of 0 is refused with -1
 *
 * Returns -1, logs why and touches neither buffer if `uc`, `pqscene` or `moduleName` is null, if a
 * text is longer than PQ_MAX_TEXT_LENGTH, or if `size` is below PQ_IMAGE_SIZE. An unknown variant
 * or key is not a failure: the scene string shows how far the request matched. A request that is
 * not refused logs one or two info lines (see "The log" above). */
PQ_EXPORT int getPqSetting(const char* uc, char* pqscene, const char* moduleName,
                           chromatix_params* params, int size) PQ_NOEXCEPT;

/* Returns PQ_IMAGE_SIZE. */
PQ_EXPORT int getPqSettingSize(void) PQ_NOEXCEPT;

/* Copies the text `src`, of at most PQ_SCENE_BUFFER_SIZE - 1 (254) characters, with its terminator
 * into the scene buffer `dst` of PQ_SCENE_BUFFER_SIZE bytes.
 *
 * Returns -1 and leaves `dst` alone if a pointer is null or `src` is longer than
 * PQ_MAX_TEXT_LENGTH (255). A text of exactly 255 characters passes that check, but its terminator
 * does not fit, so the copy fails; so does a copy between overlapping buffers. Then it returns -1,
 * logs, and leaves `dst` empty. */
PQ_EXPORT int getPqSettingString(const char* src, char* dst) PQ_NOEXCEPT;

#ifdef __cplusplus

/* Returns the size of an algorithm's block of the image, or 0 for an unknown name. The one
 * algorithm is "awbAlgo", auto white balance. The first three arguments are not read. */
PQ_EXPORT int getAlgoPqSize(const char* uc, char* pqscene, const char* moduleName,
                            const std::string& algoName) noexcept;

/* Makes the request of getPqSetting on a private image, which writes the scene string into
 * `pqscene` and logs as getPqSetting does, and copies one algorithm's block of the image into
 * `dst`, writing at most `dstSize` bytes.
 *
 * Returns -1 if getPqSetting refuses the arguments (no buffer is touched), if the algorithm's
 * copier is empty (logged), or if the block cannot be copied: `dst` is null, or `dstSize` is below
 * the block's size, in which case the first `dstSize` bytes of `dst` are cleared. For an unknown
 * algorithm it returns 0, with `pqscene` written and `dst` left alone, so ask getAlgoPqSize
 * first. */
PQ_EXPORT int getAlgoPqSetting(const char* uc, char* pqscene, const char* moduleName, void* dst,
                               unsigned int dstSize, const std::string& algoName) noexcept;

/* Block sizes and block copiers by algorithm name; a copier returns 0 for success. Both tables are
 * filled at load and read without a lock, so do not change them. */
PQ_EXPORT extern std::map<std::string, std::uint64_t> g_mapGetAlgoPQSize;
PQ_EXPORT extern std::map<std::string, std::function<unsigned int(void* dst, unsigned int dstSize,
                                                                  chromatix_params* params)>>
    g_mapGetAlgoPQSetting;

}  // extern "C"

// The steps that a request is made of. Most callers need none of them.

namespace pq {

// Flag k is set once module k is final for the request.
using ModuleFlags = bool[PQ_MODULE_COUNT];

// The keys still to be matched, led by that of the node being entered.
using ScenePath = std::vector<std::string>;

// A scene node's entry, its overrides, and the entries of its children by key.
using Update = void(chromatix_params* params, ScenePath& path, std::string& scene,
                    ModuleFlags& flags);
using Diff = void(chromatix_params* params, ModuleFlags& flags);
using ChildTable = std::map<std::string, std::function<Update>>;

}  // namespace pq

// The argument checks of getPqSetting: 0, or -1 after logging the first one that fails.
PQ_EXPORT int checkParam(const char* uc, const char* pqscene, const char* moduleName,
                         int size) noexcept;

// Appends the text between the underscores of `uc` to `path`. Empty tokens count, except one after
// the last underscore. A null `uc` appends nothing.
PQ_EXPORT void CutSettingString(const char* uc, pq::ScenePath& path) noexcept;

// One step of the walk: appends "_" and the first key of `path` to `scene` and removes that key
// from `path`, enters the child that the next key names, if any, and then calls `diff`. An empty
// path does nothing; calling an empty `diff` or child ends the process.
PQ_EXPORT void inner_update(chromatix_params* params, pq::ScenePath& path, std::string& scene,
                            pq::ModuleFlags& flags, const pq::ChildTable& children,
                            std::function<pq::Diff> diff) noexcept;

// Copies the "awbAlgo" block of the image `params` into `dst`. Returns 0, or non-zero if a pointer
// is null, the two overlap or `dstSize` is below the block's size.
PQ_EXPORT int GetAlgoPQSettingAwb(void* dst, unsigned int dstSize, void* params) noexcept;

#endif /* __cplusplus */
#endif /* PQ_SETTING_H_ */
