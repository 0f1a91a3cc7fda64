// A picture, added and placed in every way by both families.

#include "harness.h"

using namespace celvo::test;

void fuzz(std::string_view input) {
  for (const Family family : {Family::xls, Family::xlsx}) {
    const BookPtr<> book = newBook(family);
    const int picture = book->addPicture2(input.data(), static_cast<unsigned>(input.size()));
    // A refusal skips this family only: a GIF, for instance, can still go on as xlsx.
    if (picture < 0) continue;
    celvo::ISheetT<char>* sheet = book->addSheet("Data");
    // The three scales take different paths: the picture's own size, filling the cell, and
    // shrinking to fit it centred.
    for (const double scale : {1.0, 0.0, -1.0}) sheet->setPicture(1, 1, picture, scale);
    const char* data = nullptr;
    unsigned size = 0;
    book->getPicture(picture, &data, &size);
    if (family == Family::xls || input.size() % 16 == 0) saveAndReload(*book, family);
  }
}
