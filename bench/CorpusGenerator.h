#pragma once
// A generated story corpus for benchmarks: a few .rpy files of about `approx_lines` source
// lines in all, made of labels with narration and speaker lines (some with variables),
// presentation command lines, menus with conditional and named choices, if/elif/else chains,
// while loops, jump/call/return/pass, bare actions and function calls with literal arguments.
//
// The corpus compiles, and primes with these bindings:
//   conditions  "True", "flag_a", "cond_x", "cond_y", "loop_c"
//   actions     "wave"
//   functions   "work" taking (bool, string, int32, double, float)
// Every label jumps or calls only labels of the corpus. The content is the same on every run.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace VellumBench {

/// Writes the corpus into `dir` (created when missing; existing corpus files replaced) and
/// returns the paths of the files written, in name order.
std::vector<std::filesystem::path> GenerateCorpus(const std::filesystem::path& dir, std::size_t approx_lines);

}  // namespace VellumBench
