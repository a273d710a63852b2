// The settings store on any file: loading never fails, and the write that an assignment
// forces leaves a file that loads again with that assignment in it.
#include "fuzz_support.h"
#include "platform/defaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One folder for every input, emptied before each (of aside copies of damaged files too).
QDir emptiedStoreDirectory() {
  static const QTemporaryDir temporary;
  QDir directory(temporary.path());
  for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::System)) directory.remove(name);
  return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const QString path = emptiedStoreDirectory().filePath(QStringLiteral("defaults.json"));
  {
    QFile file(path);
    const QByteArray bytes = fuzz::bytesOf(data, size);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
      fuzz::finding("cannot write the input file");
    }
  }
  const QString key = QStringLiteral("fuzz-assigned");
  const Defaults::Value assigned = std::int64_t{7};
  {
    Defaults defaults(path);
    defaults.set(key, assigned);
    if (defaults.value(key) != assigned) fuzz::finding("an assignment is not read back");
  }  // written by now, at the latest when the store goes
  const Defaults reloaded(path);
  if (reloaded.value(key) != assigned) fuzz::finding("the written file lost the assignment");
  return 0;
}
