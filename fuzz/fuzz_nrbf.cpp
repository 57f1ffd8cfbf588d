// Arbitrary bytes as a compiled script file: first through the record reader (every value and
// reference of the document visited), then through both script loaders, which must agree. Only the library's own
// errors may come out. A script that loads must write again, and what it writes must load and
// write the same bytes once more; priming and validating it must not touch freed memory.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "script/Errors.h"
#include "script/Logger.h"
#include "script/Script.h"
#include "script/nrbf/Reader.h"
#include "script/nrbf/ScriptLayout.h"

namespace {

void Walk(const Vellum::Nrbf::Document& doc) {
  std::size_t sum = 0;
  for (const Vellum::Nrbf::Object& o : doc.objects) {
    if (o.kind == Vellum::Nrbf::ObjectKind::String) sum += doc.Text(o).size();
    if (o.kind == Vellum::Nrbf::ObjectKind::Class)
      for (const auto& m : doc.Members(doc.ClassOf(o))) sum += m.name.size();
    if (o.kind != Vellum::Nrbf::ObjectKind::String)
      for (const Vellum::Nrbf::Value& v : doc.Items(o))
        if (v.IsReference()) sum += static_cast<std::size_t>(doc.Deref(v).id);
  }
  volatile std::size_t sink = sum;
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    Walk(Vellum::Nrbf::Read(bytes));
  } catch (const Vellum::ScriptError&) {
  }
  // The one-pass loader may leave a stream to the general one, but what it accepts must be
  // accepted by the general one too, as the same graph.
  std::unique_ptr<Vellum::Script> script;
  try {
    script = Vellum::Nrbf::ReadScriptAnyOrder(bytes);
  } catch (const Vellum::ScriptError&) {
  }
  const std::unique_ptr<Vellum::Script> inOrder = Vellum::Nrbf::ReadScriptInOrder(bytes);
  if (inOrder && (!script || inOrder->ToBinary() != script->ToBinary())) std::abort();
  if (!script) return 0;
  const std::vector<std::uint8_t> again = script->ToBinary();
  const std::vector<std::uint8_t> third = Vellum::Script::FromBinary(again)->ToBinary();
  if (again != third) std::abort();
  script->_logger = std::make_unique<Vellum::Logger>(false);
  try {
    script->Prime();
    script->Validate();
  } catch (const Vellum::ScriptError&) {
  }
  return 0;
}
