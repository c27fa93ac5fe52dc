/*
 * Decides which set of kernels paints. A name from the environment or the best supported set goes
 * through ChooseKernels into the pointer behind Active, which ActiveKernels hands to the painters.
 * That pointer stays null until the first choice, so ActiveKernels makes one if nothing else has.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render/kernels/KernelSets.h"

namespace {

// Sets are told apart by address, so a copy of a set counts as unsupported.
bool Supported(const Kernels& set) {
#if defined(GLYPH_X86_KERNELS)
  __builtin_cpu_init();
  if (&set == &kAvx2Kernels) return __builtin_cpu_supports("avx2");
#endif
  return &set == &kPortableKernels;
}

// Every set there is, narrowest first.
std::vector<const Kernels*> AllKernels() {
#if defined(GLYPH_X86_KERNELS)
  // The order matters: ChooseKernels takes the last supported set as the best.
  return {&kPortableKernels, &kAvx2Kernels};
#else
  return {&kPortableKernels};
#endif
}

const Kernels*& Active() {
  static const Kernels* active = nullptr;
  return active;
}

}  // namespace

std::vector<const Kernels*> SupportedKernels() {
  std::vector<const Kernels*> sets;
  for (const Kernels* set : AllKernels())
    if (Supported(*set)) sets.push_back(set);
  return sets;
}

const Kernels& ChooseKernels(const char* name, std::string* warning) {
  // Never empty, as the portable set is always supported.
  const Kernels* best = SupportedKernels().back();
  if (name == nullptr || *name == '\0') return *best;
  for (const Kernels* set : AllKernels())
    if (std::strcmp(set->name, name) == 0) {
      // Leaves warning untouched, so the caller must pass it in empty.
      if (Supported(*set)) return *set;
      *warning = std::string("GLYPHBENCH_KERNELS=") + name +
                 ": this processor cannot run that set; painting with " + best->name;
      return *best;
    }
  std::string names;
  for (const Kernels* set : AllKernels()) names += std::string(names.empty() ? "" : ", ") + set->name;
  *warning = std::string("GLYPHBENCH_KERNELS=") + name + " is not a set of kernels (" + names +
             "); painting with " + best->name;
  return *best;
}

void FillAtFullSpeed(Pixel* p, std::size_t n, Pixel color) {
#if defined(GLYPH_X86_KERNELS)
  // Goes by the processor, not by the set in use.
  return Supported(kAvx2Kernels) ? FillAvx2(p, n, color) : FillPixels(p, n, color);
#else
  FillPixels(p, n, color);
#endif
}

const Kernels& ActiveKernels() {
  if (Active() == nullptr) ChooseKernelsAtStart();
  return *Active();
}

void UseKernels(const Kernels& set) { Active() = &set; }

void ChooseKernelsAtStart() {
  std::string warning;
  const Kernels& set = ChooseKernels(std::getenv("GLYPHBENCH_KERNELS"), &warning);
  if (!warning.empty()) std::fprintf(stderr, "glyphbench: %s\n", warning.c_str());
  UseKernels(set);
}
