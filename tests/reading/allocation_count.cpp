#include "allocation_count.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Every replaceable form of the global operator new and delete: plain, array,
// nothrow, aligned and sized. A form left out would fall back to the library's and
// let its allocations go uncounted.

namespace baht::testing {
namespace {

// Relaxed order is enough to lose no increment between threads. The two totals are separate, so a
// snapshot taken during another thread's allocation may include its call but not its bytes.
std::atomic<std::uint64_t> allocation_calls{0};
std::atomic<std::uint64_t> allocated_bytes{0};

// Counts the size as requested, before any rounding, and counts a failed request too. Returns null
// on failure.
void* allocate(std::size_t size, std::size_t alignment) noexcept {
  allocation_calls.fetch_add(1, std::memory_order_relaxed);
  allocated_bytes.fetch_add(size, std::memory_order_relaxed);
  if (size == 0) size = 1;  // new must return a distinct pointer even for 0 bytes
  // Rounding up for aligned_alloc: 40 bytes at alignment 32 become (40 + 31) / 32 * 32 = 64,
  // though 40 were counted.
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocate_or_throw(std::size_t size, std::size_t alignment) {
  void* p = allocate(size, alignment);
  if (p == nullptr) {
#if defined(__cpp_exceptions)
    throw std::bad_alloc();
#else
    std::abort();  // as the library's own operator new does without exceptions
#endif
  }
  return p;
}

// The alignment passed by the forms that take none; it makes allocate choose malloc.
constexpr std::size_t plain = alignof(std::max_align_t);

}  // namespace

AllocationCount allocations() {
  return {allocation_calls.load(std::memory_order_relaxed),
          allocated_bytes.load(std::memory_order_relaxed)};
}

}  // namespace baht::testing

using baht::testing::allocate;
using baht::testing::allocate_or_throw;
using baht::testing::plain;

void* operator new(std::size_t size) {
  return allocate_or_throw(size, plain);
}
void* operator new[](std::size_t size) {
  return allocate_or_throw(size, plain);
}
// Being noexcept, this form must hand back null rather than throw, so it bypasses
// allocate_or_throw.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size, plain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size, plain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate_or_throw(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate_or_throw(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate(size, static_cast<std::size_t>(alignment));
}

// free accepts null and takes memory from both malloc and aligned_alloc, so the forms below can
// ignore their size and alignment.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
