#pragma once

#include <cstddef>
#include <span>
#include <vector>

// gpu::Buffer is a GL buffer object (glGenBuffers, glBufferData; uploads are glBufferSubData), which
// passes bind at both a uniform and a shader storage binding point (glBindBufferBase).

namespace lumivane::gpu {

// A block of bytes the shaders read. The CPU writes its contents and then uploads the bytes
// it changed; the GPU sees a range from the upload on, in submission order with the passes
// around it, so a buffer may be refilled while earlier work that reads it is still running.
//
// Context thread only (see Device). Made by a Device; the GL object is freed when the last
// holder lets go.
class Buffer {
 public:
  virtual ~Buffer() = default;
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  std::size_t lengthBytes() const { return contents_.size(); }
  // The CPU copy, zero-filled at creation.
  std::span<std::byte> contents() { return contents_; }
  std::span<const std::byte> contents() const { return contents_; }

  // Hands bytes [offset, offset + length) of the contents to the GPU. False for a range that
  // does not lie inside the buffer, or when the GPU refuses.
  bool uploadRange(std::size_t offsetBytes, std::size_t lengthBytes);
  bool upload() { return uploadRange(0, lengthBytes()); }

 protected:
  explicit Buffer(std::size_t lengthBytes) : contents_(lengthBytes) {}
  // The range has been checked.
  virtual bool uploadCheckedRange(std::size_t offsetBytes, std::size_t lengthBytes) = 0;

 private:
  std::vector<std::byte> contents_;
};

}  // namespace lumivane::gpu
