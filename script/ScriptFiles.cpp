// The compiled script file and the text table file of a script.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <system_error>

#include "script/CompiledPair.h"
#include "script/Format.h"
#include "script/Script.h"
#include "script/Serialization.h"
#include "script/TextManager.h"
#include "script/Threads.h"
#include "script/Utils.h"
#include "script/nrbf/ScriptLayout.h"

namespace Vellum {

std::vector<std::uint8_t> Script::ToBinary() const { return Serialization::GetBinary(*this); }

std::unique_ptr<Script> Script::FromBinary(std::span<const std::uint8_t> bytes) {
  return Serialization::FromBinary<Script>(bytes);
}

void Script::ToFile(const std::string& path) const {
  const std::vector<std::uint8_t> bytes = ToBinary();
  if (!Utils::ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())).empty())
    throw ScriptError(Format("Cannot write the file '{0}'!", path));
}

// Both files are replaced as one (see CompiledPair.h).
void Script::ToFiles(const std::string& script_path, const std::string& strings_path) const {
  if (!_text_manager) throw ScriptError("The script has no text table to save!");
  // The two files' bytes are made side by side, the graph's (which take the longer) written
  // out a piece at a time as they are made.
  constexpr std::size_t kPiece = std::size_t(256) << 10;
  std::string table;
  ReplaceCompiledPair(
      script_path, strings_path, [&](const PieceSink& put) { Nrbf::WriteScript(*this, put, kPiece); },
      [&]() -> std::string_view { return table = _text_manager->ToCSVText(); });
}

void Script::SaveStrings(const std::string& path) const {
  if (!_text_manager) throw ScriptError("The script has no text table to save!");
  _text_manager->ToCSV(path);
}

void Script::LoadStrings(const std::vector<std::string>& rows) {
  if (!_text_manager) _text_manager = std::make_shared<TextManager>();
  _text_manager->FromCSV(rows);
}

void Script::LoadStrings(std::span<const std::string_view> rows) {
  if (!_text_manager) _text_manager = std::make_shared<TextManager>();
  _text_manager->FromCSV(rows);
}

std::unique_ptr<Script> Script::FromCompiledFiles(std::span<const std::uint8_t> script_bytes,
                                                  std::string_view text_table) {
  const auto load_table = [text_table] {
    auto table = std::make_shared<TextManager>();
    table->FromCSV(Utils::SplitRowViews(text_table));
    return table;
  };
  // Below this size a second thread costs more than it saves; a build without threads reads
  // one after the other.
  constexpr std::size_t kAsideFrom = std::size_t(256) << 10;
  if (!VELLUM_THREADS || text_table.size() < kAsideFrom) {
    std::unique_ptr<Script> script = FromBinary(script_bytes);
    script->SetTextManager(load_table());
    return script;
  }
  std::future<std::shared_ptr<TextManager>> table;
  try {
    table = std::async(std::launch::async, load_table);
  } catch (const std::system_error&) {
    // No thread to be had: one after the other, then.
    table = std::async(std::launch::deferred, load_table);
  }
  // If the graph fails, leaving this scope waits for the table and drops it, error or not.
  std::unique_ptr<Script> script = FromBinary(script_bytes);
  script->SetTextManager(table.get());
  return script;
}

}  // namespace Vellum
