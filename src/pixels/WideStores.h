#pragma once
// The painters write pixels in runs of 16 or more. Their hot loops are built
// once per width of store the processor may have, and the widest one it has
// is chosen at start-up: a fill of the same buffers gets those stores too.
// Sanitized builds keep a single version.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define GLYPH_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GLYPH_SANITIZED 1
#endif

#if defined(__x86_64__) && defined(__GNUC__) && !defined(GLYPH_SANITIZED)
#define WIDEST_STORES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define WIDEST_STORES
#endif

// Code that works in 16-lane vectors throughout, permutes included, is built
// only for processors that have them; GCC alone lowers its variable permutes.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(GLYPH_SANITIZED)
#define WIDE_LANES __attribute__((target("avx512f")))
#endif
