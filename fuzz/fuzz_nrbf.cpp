// Arbitrary bytes as a compiled script file: first through the record reader (every value and
// reference of the document visited), then through the script loader. Only the library's own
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
  std::unique_ptr<Vellum::Script> script;
  try {
    script = Vellum::Script::FromBinary(bytes);
  } catch (const Vellum::ScriptError&) {
    return 0;
  }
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
