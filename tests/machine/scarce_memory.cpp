#include "machine/scarce_memory.h"

#include <malloc.h>

#include <cerrno>
#include <new>

// The allocator behind ours: that of AddressSanitizer where it is linked, else that of glibc.
extern "C" {
[[gnu::weak]] void* __interceptor_malloc(size_t);
[[gnu::weak]] void* __interceptor_calloc(size_t, size_t);
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
}

// The sanitizer allocates before it is ready to check anything.
#define UNCHECKED __attribute__((no_sanitize("address", "undefined")))

namespace celvo::test {
namespace {

constexpr size_t largeBlock = size_t{256} << 10;

bool isScarce = false;
bool refused = false;
Shortage current;
/// What is left of a large block that has just been freed: even scarce memory has that much.
size_t justFreed = 0;

UNCHECKED bool grants(size_t size) {
  if (!isScarce) return true;
  if (size < justFreed) {
    justFreed -= size;
    return true;
  }
  if (refused && !current.lasts) return true;
  if (current.granted > 0) {
    --current.granted;
    return true;
  }
  refused = true;
  errno = ENOMEM;
  return false;
}

}  // namespace

ScarceMemory::ScarceMemory(Shortage shortage) {
  current = shortage;
  refused = false;
  justFreed = 0;
  isScarce = true;
}

ScarceMemory::~ScarceMemory() { isScarce = false; }

bool ScarceMemory::hasRefused() { return refused; }

}  // namespace celvo::test

using namespace celvo::test;

extern "C" UNCHECKED void* malloc(size_t size) noexcept {
  if (!grants(size)) return nullptr;
  return __interceptor_malloc ? __interceptor_malloc(size) : __libc_malloc(size);
}

extern "C" UNCHECKED void* calloc(size_t count, size_t size) noexcept {
  if (!grants(count * size)) return nullptr;
  return __interceptor_calloc ? __interceptor_calloc(count, size) : __libc_calloc(count, size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  justFreed = 0;
  return malloc(size);
}

void* operator new(size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
  if (isScarce && malloc_usable_size(block) >= largeBlock) justFreed = malloc_usable_size(block);
  free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }
void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete[](void* block, size_t) noexcept { operator delete(block); }
