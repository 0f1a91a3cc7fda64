// make_seeds FOLDER: gives each target its first inputs, from the sample books and from the small files of
// CELVO_CORPUS.

#include <cstdlib>
#include <filesystem>

#include "harness.h"
#include "record_list.h"
#include "support/files.h"
#include "support/sample_book.h"

using namespace celvo;
using namespace celvo::test;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t largestSeed = 24 * 1024;

void addSeed(const char* target, std::string_view bytes) {
  if (bytes.size() > largestSeed) return;
  fs::create_directories(target);
  writeFile(fs::path(target) / std::to_string(std::hash<std::string_view>()(bytes)), bytes);
}

void addBinary(std::string_view file) {
  addSeed("binary_file", file);
  addSeed("binary_file", joinRecords(recordsOfFile(file)));
}

void addParts(const Parts& parts) {
  for (const auto& [name, bytes] : parts) {
    if (name.starts_with("xl/media/")) addSeed("image_bytes", bytes.substr(0, 1024));
    const auto twin = samplePackage().find(name);
    if (twin == samplePackage().end()) continue;
    addSeed("xml_part", static_cast<char>(std::distance(samplePackage().begin(), twin)) + bytes);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  fs::create_directories(argv[1]);
  fs::current_path(argv[1]);

  addBinary(savedBytes(*sampleBook(Family::xls)));
  addSeed("xml_part", zipped(samplePackage()));
  addParts(samplePackage());
  for (const char* text :
       {R"(IF(A1>=-2%,,"a""b"&Rate))", "SUM('My Sheet'!$A$1:B2,Data:Data!C3)^1.5", "{=R[-1]C2 T[a]}"}) {
    addSeed("formula_text", text);
  }
  for (const char* hex : {"FFD8FFE000104A46494600010101004800480000FFC0001108003200640300", "424D", "474946383961"}) {
    addSeed("image_bytes", fromHex(hex) + std::string(40, '\1'));
  }
  addSeed("calls", samplePng());

  const char* corpus = std::getenv("CELVO_CORPUS");
  if (!corpus) return 0;
  for (const auto& file : fs::directory_iterator(fs::path(corpus) / "xls")) addBinary(readFile(file.path()));
  for (const auto& file : fs::directory_iterator(fs::path(corpus) / "xlsx")) addParts(unzipped(readFile(file.path())));
}
