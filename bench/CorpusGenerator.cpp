/*
 * Builds a synthetic story whose labels form a ring, each jumping to the next and the last back to
 * the first. GenerateCorpus turns the requested line count into a number of labels, splits them
 * into blocks for at most eight files, and has WriteLabel append each block to one string that is
 * then written out whole. The text depends only on the label numbers, so equal requests give equal
 * content.
 */
#include "bench/CorpusGenerator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace VellumBench {

namespace {

// Has to equal the lines WriteLabel appends, its closing blank line included, or the corpus size
// drifts from the request.
constexpr std::size_t kLinesPerLabel = 30;
constexpr std::size_t kFiles = 8;
const char* const kSpeakers[] = {"mina", "e", "narrator_voice", "\xEB\xAF\xB8\xEB\x82\x98"};  // last is Korean

std::string Label(std::size_t i) { return "scene_" + std::to_string(i); }

// One label of kLinesPerLabel lines; `next` is the label it jumps to.
void WriteLabel(std::string& out, std::size_t i, std::size_t next) {
  const std::string n = std::to_string(i);
  // The 4 is the length of kSpeakers and must change with it.
  const std::string speaker = kSpeakers[i % 4];
  out += "label " + Label(i) + ":\n";
  out += "    \"The morning of day " + n + " was quiet.\"\n";
  out += "    " + speaker + " \"Good morning, [hero]. Day " + n + " at [place].\"  # greeting\n";
  out += "    show \"mina smile " + n + "\"\n";
  out += "    voice \"v_" + n + "\"\n";
  out += "    " + speaker + " \"Did you sleep well? (" + n + ")\"\n";
  out += "    menu:\n";
  out += "        \"Yes, thanks " + n + "\" if flag_a:\n";
  out += "            " + speaker + " \"Glad to hear it " + n + ".\"\n";
  out += "            wave\n";
  out += "        pick_b \"Not really " + n + "\":\n";
  out += "            \"She frowned. \\\"Again?\\\" " + n + "\"\n";
  out += "            call " + Label(next) + "_side\n";
  out += "        \"Say nothing [hero] " + n + "\":\n";
  out += "            pass\n";
  out += "    if cond_x:\n";
  out += "        " + speaker + " \"It is sunny " + n + ".\"\n";
  out += "    elif cond_y:\n";
  out += "        " + speaker + " \"It is cloudy " + n + ".\"\n";
  out += "    else:\n";
  out += "        " + speaker + " \"It rains \\[" + n + "] again.\"\n";
  out += "    while loop_c:\n";
  out += "        work(True, 'tea', " + n + ", 2.5, 0.5f)\n";
  out += "        \"Working on task " + n + ".\"\n";
  out += "    wave\n";
  out += "    jump " + Label(next) + "\n";
  // Named after `next`, not `i`. As `next` takes each label number once over the whole corpus,
  // each side label is defined once, and the call above finds its target.
  out += "label " + Label(next) + "_side:\n";
  out += "    \"A short side note " + n + ".\"\n";
  out += "    return\n";
  out += "\n";
}

}  // namespace

std::vector<std::filesystem::path> GenerateCorpus(const std::filesystem::path& dir, std::size_t approx_lines) {
  std::filesystem::create_directories(dir);
  // Rounds down but keeps at least one label: 100 lines give 3 labels, 10 lines give 1, which then
  // jumps to itself.
  const std::size_t labels = std::max<std::size_t>(1, approx_lines / kLinesPerLabel);
  // Rounds up so that kFiles files are enough. 20 labels give 3 per file, hence seven files, the
  // last holding 2.
  const std::size_t per_file = (labels + kFiles - 1) / kFiles;
  std::vector<std::filesystem::path> files;
  for (std::size_t f = 0; f * per_file < labels; ++f) {
    std::string out;
    // Written to the first file only, so that each name is defined once for the corpus; the label
    // text uses hero and place.
    if (f == 0) out += "define hero = \"Mina\"\ndefine room = \"kitchen\"\ndefine place = \"the [room]\"\n";
    for (std::size_t i = f * per_file; i < std::min(labels, (f + 1) * per_file); ++i)
      WriteLabel(out, i, (i + 1) % labels);
    char name[32];
    // Zero padding makes name order match creation order.
    std::snprintf(name, sizeof name, "story_%02zu.rpy", f);
    files.push_back(dir / name);
    // The temporary stream closes at the end of this statement; binary mode keeps the line ends
    // the same on every platform.
    std::ofstream(files.back(), std::ios::binary | std::ios::trunc) << out;
  }
  return files;
}

}  // namespace VellumBench
