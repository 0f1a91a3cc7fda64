// make_seeds FOLDER [LIMIT]: gives each target its first inputs: those made from the sample books, and at most LIMIT
// more from the real workbooks of CELVO_CORPUS (its folders xls, xlsx and hostile), if that folder is there. A short
// run thus gets a sample of the corpus, and spends its time fuzzing rather than replaying seeds.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <pugixml.hpp>

#include "harness.h"
#include "record_list.h"
#include "support/files.h"
#include "support/sample_book.h"

using namespace celvo;
using namespace celvo::test;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t largestSeed = 24 * 1024;
constexpr std::size_t longestFormula = 512;

/// The seeds of each target, by their names (a hash of the bytes).
using Seeds = std::map<std::string, std::map<std::size_t, std::string>>;

void addSeed(Seeds& seeds, const char* target, std::string_view bytes) {
  if (bytes.size() <= largestSeed) seeds[target].emplace(std::hash<std::string_view>()(bytes), bytes);
}

/// The globals whole, and of each sheet its BOF, what fits of an even share of the room that the globals leave, and
/// its EOF; embedded substreams are left out. So a large workbook still gives a seed with all of its kinds of record.
Records shortened(const Records& records) {
  constexpr std::size_t headerSize = 4;
  constexpr std::size_t smallestShare = 256;
  const auto globalsEnd = std::ranges::find(records, RecordId::Eof, &Biff::id);
  if (globalsEnd == records.end()) return {};
  Records kept(records.begin(), globalsEnd + 1);
  std::size_t used = 0;
  for (const Biff& record : kept) used += headerSize + record.data.size();
  const auto sheetCount =
      std::max<std::size_t>(std::ranges::count(globalsEnd, records.end(), RecordId::Bof, &Biff::id), 1);
  if (used + sheetCount * smallestShare > largestSeed) return {};
  const std::size_t share = (largestSeed - used) / sheetCount - headerSize;
  std::size_t left = 0;
  int depth = 0;
  for (auto record = globalsEnd + 1; record != records.end(); ++record) {
    if (record->id == RecordId::Bof && depth++ == 0) left = share;
    const std::size_t size = headerSize + record->data.size();
    if (record->id == RecordId::Eof && --depth <= 0) {
      kept.push_back(*record);
      depth = 0;
    } else if (depth == 1 && size <= left) {
      kept.push_back(*record);
      left -= size;
    }
  }
  return kept;
}

void addBinary(Seeds& seeds, std::string_view file) {
  addSeed(seeds, "binary_file", file);
  const Records records = recordsOfFile(file);
  const std::string stream = joinRecords(records);
  const std::string seed = stream.size() <= largestSeed ? stream : joinRecords(shortened(records));
  if (!seed.empty()) addSeed(seeds, "binary_file", seed);
}

/// A part's name without the digits of its file name: "xl/worksheets/_rels/sheet7.xml.rels" is a kind of
/// "xl/worksheets/_rels/sheet.xml.rels".
std::string kindOfPart(std::string_view name) {
  std::string kind(name);
  const std::size_t file = kind.rfind('/') + 1;
  kind.erase(std::remove_if(kind.begin() + static_cast<std::ptrdiff_t>(file), kind.end(),
                            [](char c) { return c >= '0' && c <= '9'; }),
             kind.end());
  return kind;
}

/// The position in the sample package of each part, and of the first part of each kind.
const std::map<std::string, char>& samplePositions() {
  static const std::map<std::string, char> positions = [] {
    std::map<std::string, char> found;
    char position = 0;
    for (const auto& part : samplePackage()) {
      found.emplace(part.first, position);
      found.emplace(kindOfPart(part.first), position++);
    }
    return found;
  }();
  return positions;
}

void addFormulas(Seeds& seeds, std::string_view sheet) {
  pugi::xml_document document;
  if (!document.load_buffer(sheet.data(), sheet.size())) return;
  for (const pugi::xpath_node& formula : document.select_nodes("//*[local-name()='f']")) {
    const std::string_view text = formula.node().child_value();
    if (!text.empty() && text.size() <= longestFormula) addSeed(seeds, "formula_text", text);
  }
}

void addParts(Seeds& seeds, const Parts& parts) {
  for (const auto& [name, bytes] : parts) {
    if (name.starts_with("xl/media/")) addSeed(seeds, "image_bytes", bytes.substr(0, 1024));
    if (name.starts_with("xl/worksheets/sheet")) addFormulas(seeds, bytes);
    auto twin = samplePositions().find(name);
    if (twin == samplePositions().end()) twin = samplePositions().find(kindOfPart(name));
    if (twin != samplePositions().end()) addSeed(seeds, "xml_part", twin->second + bytes);
  }
}

void addPackage(Seeds& seeds, std::string_view package) {
  addSeed(seeds, "xml_part", package);
  addParts(seeds, unzipped(package));
}

/// The files of the corpus; a file that its reader refuses gives no seed.
void addCorpus(Seeds& seeds, const fs::path& corpus) {
  for (const char* folder : {"xls", "xlsx", "hostile"}) {
    if (!fs::is_directory(corpus / folder)) continue;
    for (const auto& file : fs::directory_iterator(corpus / folder)) {
      const std::string extension = file.path().extension().string();
      try {
        if (extension == ".xls") addBinary(seeds, readFile(file.path()));
        if (extension.starts_with(".xl") && extension.size() == 5) addPackage(seeds, readFile(file.path()));
      } catch (const std::exception&) {
      }
    }
  }
}

void writeSeeds(const Seeds& seeds, std::size_t limit) {
  for (const auto& [target, files] : seeds) {
    fs::create_directories(target);
    std::size_t count = 0;
    for (auto seed = files.begin(); seed != files.end() && count++ < limit; ++seed) {
      writeFile(fs::path(target) / std::to_string(seed->first), seed->second);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  fs::create_directories(argv[1]);
  fs::current_path(argv[1]);

  Seeds seeds;
  addBinary(seeds, savedBytes(*sampleBook(Family::xls)));
  addSeed(seeds, "xml_part", zipped(samplePackage()));
  addParts(seeds, samplePackage());
  for (const char* text :
       {R"(IF(A1>=-2%,,"a""b"&Rate))", "SUM('My Sheet'!$A$1:B2,Data:Data!C3)^1.5", "{=R[-1]C2 T[a]}"}) {
    addSeed(seeds, "formula_text", text);
  }
  for (const char* hex : {"FFD8FFE000104A46494600010101004800480000FFC0001108003200640300", "424D", "474946383961"}) {
    addSeed(seeds, "image_bytes", fromHex(hex) + std::string(40, '\1'));
  }
  addSeed(seeds, "calls", samplePng());
  writeSeeds(seeds, std::numeric_limits<std::size_t>::max());

  const char* corpus = std::getenv("CELVO_CORPUS");
  if (!corpus) return 0;
  Seeds found;
  addCorpus(found, corpus);
  writeSeeds(found, argc == 3 ? std::stoul(argv[2]) : std::numeric_limits<std::size_t>::max());
}
