// The test file reader: any bytes give either a test or a UserError with a
// message, the same in a comma and a point locale; a test that was read writes
// back to a file that reads as the same test.

#include "fuzz_support.h"

#include "core/app/errors.h"
#include "core/setup/test_file.h"

#include <optional>

namespace {

struct Outcome {
  std::optional<kov::TestFile> file;
  QString message;
};

Outcome decodeIn(const QByteArray &bytes, const QLocale &locale) {
  QLocale::setDefault(locale);
  try {
    return {kov::decodeTestFile(bytes, QStringLiteral("f.kovantel")), QString()};
  } catch (const kov::UserError &e) {
    FUZZ_CHECK(!e.message().isEmpty());
    return {std::nullopt, e.message()};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const Outcome comma = decodeIn(bytes, QLocale(QLocale::Portuguese, QLocale::Brazil));
  const Outcome point = decodeIn(bytes, QLocale::c());
  FUZZ_CHECK(comma.message == point.message);
  FUZZ_CHECK(comma.file.has_value() == point.file.has_value());
  if (!comma.file) return 0;
  FUZZ_CHECK(*comma.file == *point.file);

  const QByteArray written = kov::encodeTestFile(*comma.file);
  const kov::TestFile reread = kov::decodeTestFile(written);
  FUZZ_CHECK(reread == *comma.file);
  FUZZ_CHECK(kov::encodeTestFile(reread) == written);
  return 0;
}
