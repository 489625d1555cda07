// memset, memcpy and memmove as the machine's own memory.fill and
// memory.copy. The C library's are loops, and a start-up fills and copies
// whole frames before the browser has optimised any code: as loops they
// cost more than decoding the first picture.
extern "C" {

void* memset(void* to, int value, __SIZE_TYPE__ size) {
  __builtin_memset(to, value, size);
  return to;
}

void* memcpy(void* __restrict to, const void* __restrict from, __SIZE_TYPE__ size) {
  __builtin_memcpy(to, from, size);
  return to;
}

void* memmove(void* to, const void* from, __SIZE_TYPE__ size) {
  __builtin_memmove(to, from, size);
  return to;
}
}
