#include "platform/build_id.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <span>

// The linker's name for this library's own ELF header. Starting from it needs no help from the
// dynamic loader, and so none of its locks.
extern "C" [[gnu::visibility("hidden")]] const unsigned char __ehdr_start[];

namespace pq {
namespace {

template <typename T>
T read(const unsigned char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Returns the bytes of the build identifier among the notes of one segment, or null.
const unsigned char* find_build_id(std::span<const unsigned char> notes, std::size_t alignment) {
  const auto padded = [&](std::size_t size) { return (size + alignment - 1) & ~(alignment - 1); };
  for (std::size_t at = 0; at + sizeof(ElfW(Nhdr)) <= notes.size();) {
    const auto note = read<ElfW(Nhdr)>(&notes[at]);
    const std::size_t name = at + sizeof note;
    const std::size_t content = padded(name + note.n_namesz);
    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == sizeof "GNU" &&
        note.n_descsz >= sizeof(std::uint32_t) &&
        std::memcmp(&notes[name], "GNU", sizeof "GNU") == 0) {
      return &notes[content];
    }
    at = padded(content + note.n_descsz);
  }
  return nullptr;
}

}  // namespace

std::uint32_t library_id() {
  // A shared library is linked at address 0, so its addresses count from its header.
  const unsigned char* const start = __ehdr_start;
  const auto header = read<ElfW(Ehdr)>(start);
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    const auto segment = read<ElfW(Phdr)>(start + header.e_phoff + i * header.e_phentsize);
    if (segment.p_type != PT_NOTE) continue;
    const unsigned char* id =
        find_build_id({start + segment.p_vaddr, segment.p_memsz}, segment.p_align == 8 ? 8 : 4);
    if (id != nullptr) return read<std::uint32_t>(id);
  }
  return 0;
}

}  // namespace pq
