#pragma once
// Replaces the global operator new and delete with versions that count calls
// and forward to malloc/free, so a benchmark can hold code to an allocation
// budget. Replacements are defined once per program: include this header from
// exactly one source file of a benchmark program.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace Tavrin::Bench {

inline std::atomic<uint64_t> g_allocationCount{0};

// Calls of the global operator new since the program started.
inline uint64_t AllocationCount() { return g_allocationCount.load(std::memory_order_relaxed); }

inline void* CountedAllocate(std::size_t size) noexcept {
  g_allocationCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}

inline void* CountedAllocateAligned(std::size_t size, std::align_val_t align) noexcept {
  g_allocationCount.fetch_add(1, std::memory_order_relaxed);
  auto a = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(a, (size + a - 1) / a * a);
}

}  // namespace Tavrin::Bench

// These deletes free what the news above took from malloc; the compiler cannot
// see that the pairs are replaced together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (void* p = Tavrin::Bench::CountedAllocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Tavrin::Bench::CountedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Tavrin::Bench::CountedAllocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  if (void* p = Tavrin::Bench::CountedAllocateAligned(size, align)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return ::operator new(size, align); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

#pragma GCC diagnostic pop
