#pragma once

namespace celvo::ooxml {

/// Elements nested deeper than this are refused as badly formed, so that walks over a tree may recurse.
inline constexpr int maxDepth = 256;

/// The messages with which reading a part fails.
namespace errors {
inline constexpr char empty[] = "data is empty";
inline constexpr char repeatedAttribute[] = "Attribute has already been read";
inline constexpr char badlyFormed[] = "XML badly formed";
inline constexpr char unsupportedEncoding[] = "XML character encoding not supported";
inline constexpr char badComment[] = "Badly formed comment";
inline constexpr char badDtd[] = "Badly formed DTD";
inline constexpr char badElementEnd[] = "Bad end of element";
inline constexpr char badStartTag[] = "Bad start tag end";
inline constexpr char badEndTag[] = "Syntax error in end tag";
inline constexpr char badDeclaration[] = "Bad XML Decl spec";
inline constexpr char unsupportedVersion[] = "Unsupported XML version";
inline constexpr char encodingMismatch[] = "Mis-match between specified char encoding and read bytes";
inline constexpr char elementNotFound[] = "Element not found";
inline constexpr char externalEntity[] = "Reference to external entity";
inline constexpr char unknownEntity[] = "Entity not found";
inline constexpr char badAttribute[] = "Unable to read attribute value";
inline constexpr char unexpectedEnd[] = "Unexpected end of message";
inline constexpr char badWrappedControl[] = "User defined error 1";
inline constexpr char badListedControl[] = "User defined error 2";
}  // namespace errors

}  // namespace celvo::ooxml
