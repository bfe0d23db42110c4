/*
 * Makes a picture the program and the compositor share: a memfd is sized, mapped for drawing and
 * offered as a wl_buffer, whose release event clears `busy`.
 */
#include "platform/display/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

namespace kelvo::display::wayland {
namespace {

constexpr int kBytesPerPixel = 4;

void Released(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy = false; }
constexpr wl_buffer_listener kBufferListener = {Released};

std::size_t Bytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel;
}

}  // namespace

std::unique_ptr<ShmBuffer> ShmBuffer::Create(wl_shm* shm, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  const std::size_t bytes = Bytes(width, height);
  const int fd = memfd_create("kelvo-picture", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  void* memory = MAP_FAILED;
  // Growing an empty memfd fills it with zeros, which makes the new picture black.
  if (ftruncate(fd, static_cast<off_t>(bytes)) == 0)
    memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes));
  wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * kBytesPerPixel,
                                                WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the pool's memory alive and the mapping outlasts its descriptor, so neither
  // is needed any longer.
  wl_shm_pool_destroy(pool);
  close(fd);
  std::unique_ptr<ShmBuffer> b(
      new ShmBuffer(buffer, static_cast<std::uint32_t*>(memory), width, height));
  // The listener holds the object's own address, which stays the same when the unique_ptr is moved
  // to its owner.
  wl_buffer_add_listener(buffer, &kBufferListener, b.get());
  return b;
}

ShmBuffer::~ShmBuffer() {
  wl_buffer_destroy(buffer_);
  munmap(pixels_, Bytes(width_, height_));
}

}  // namespace kelvo::display::wayland
