#pragma once

namespace celvo::xlsx {

class Book;
class NewParts;
class XFile;

/// Gives `copy`, a new sheet part, the relationships of `source` under the same Ids, and its own copies of the parts
/// that two sheets cannot share: drawings with their charts and the shapes on those, tables (each under a new id and
/// name) and form controls. Images, comments, printer settings and all else stay shared.
void copyRelationships(Book& book, const XFile& source, const XFile& copy, NewParts& newParts);

}  // namespace celvo::xlsx
