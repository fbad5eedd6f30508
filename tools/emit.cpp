#include "tools/emit.h"

#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include "tools/encoding.h"

namespace pq::tuning {
namespace {

constexpr char kNotice[] = "// Generated from tuning/ by the tuning compiler. Do not edit.\n";

// Stores up to this size become immediate values; longer ones are smaller and faster from a table.
constexpr int kLongestImmediate = 8;

// Compilers read a string literal many times faster than a list of numbers.
std::string literal(std::span<const std::uint8_t> bytes) {
  std::string text = "\n    \"";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0 && i % 64 == 0) text += "\"\n    \"";
    text += {'\\', 'x', "0123456789abcdef"[bytes[i] >> 4], "0123456789abcdef"[bytes[i] & 15]};
  }
  return text + '"';
}

// The constant runs of all blocks in one array, equal runs once.
class TablePool {
 public:
  // Returns the position of `run` in the array.
  std::size_t add(const Bytes& run) {
    const auto [entry, is_new] =
        positions_.emplace(std::string(run.begin(), run.end()), bytes_.size());
    if (is_new) {
      bytes_.insert(bytes_.end(), run.begin(), run.end());
      bytes_.resize((bytes_.size() + 3) / 4 * 4);
    }
    return entry->second;
  }

  const Bytes& bytes() const { return bytes_; }

 private:
  std::map<std::string, std::size_t> positions_;
  Bytes bytes_;
};

void emit_write(const Write& write, TablePool& pool, std::ostream& out) {
  const int size = static_cast<int>(write.bytes.size());
  if (write.bound != 0) {
    out << "  memcpy_s(params->bytes + " << write.offset << ", " << write.bound << ", kTables + "
        << pool.add(write.bytes) << ", " << size << ");\n";
  } else if (size > kLongestImmediate) {
    out << "  std::memcpy(params->bytes + " << write.offset << ", kTables + "
        << pool.add(write.bytes) << ", " << size << ");\n";
  } else {
    for (int done = 0, width = kLongestImmediate; done < size; done += width) {
      while (width > size - done) width /= 2;
      out << "  store<std::uint" << 8 * width << "_t>(params->bytes + " << write.offset + done
          << ", " << read_bits(&write.bytes[done], width) << "U);\n";
    }
  }
}

void write_if_changed(const std::filesystem::path& path, const std::string& text) {
  std::ostringstream old;
  old << std::ifstream(path, std::ios::binary).rdbuf();
  if (old.str() == text) return;
  std::ofstream out(path, std::ios::binary);
  if (!(out << text).flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string namespace_of(const CompiledBlock& block) {
  return "module" + std::to_string(block.module);
}

}  // namespace

std::string base_image_source(const Compiled& compiled) {
  // The literal's terminator is the image's last byte, which is padding.
  const auto bytes = std::span(compiled.base_image).first(compiled.base_image.size() - 1);
  return kNotice + std::string("#include \"platform/walk.h\"\n\n") +
         "alignas(64) constinit const chromatix_params pq::kBaseImage{" + literal(bytes) + "};\n";
}

std::string blocks_header(const Compiled& compiled) {
  std::ostringstream out;
  out << kNotice << "#pragma once\n\n#include \"platform/decide.h\"\n";
  for (const CompiledBlock& block : compiled.blocks) {
    out << "\nnamespace pq::tuning::" << namespace_of(block) << " {\n"
        << "void write_" << block.name << "(chromatix_params* params);\n"
        << "inline constexpr Block<" << block.module << "> " << block.name << "{write_"
        << block.name << "};\n}\n";
  }
  return out.str();
}

std::string blocks_source(const Compiled& compiled) {
  TablePool pool;
  std::ostringstream functions;
  for (const CompiledBlock& block : compiled.blocks) {
    functions << "\nvoid pq::tuning::" << namespace_of(block) << "::write_" << block.name
              << "([[maybe_unused]] chromatix_params* params) {\n";
    for (const Write& write : block.writes) emit_write(write, pool, functions);
    functions << "}\n";
  }

  std::ostringstream out;
  out << kNotice << R"(#include "generated/tuning_blocks.h"

#include <cstdint>
#include <cstring>

#include "platform/device.h"

template <typename T>
[[gnu::always_inline]] static inline void store(unsigned char* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

alignas(64) [[maybe_unused]] static const unsigned char kTables[] =)"
      << literal(pool.bytes()) << ";\n"
      << functions.str();
  return out.str();
}

void write_sources(const Compiled& compiled, const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  write_if_changed(directory / "base_image.cpp", base_image_source(compiled));
  write_if_changed(directory / "tuning_blocks.h", blocks_header(compiled));
  write_if_changed(directory / "tuning_blocks.cpp", blocks_source(compiled));
}

}  // namespace pq::tuning
