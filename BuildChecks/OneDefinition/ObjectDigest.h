//===- ObjectDigest.h - Which object a record was written for -------------===//
//
// The compile that writes an object's record of its definitions ends the
// record with the object's digest (RecordedCompile.cpp), and the link's check
// compares it with the digest of the object that it is given: a record left
// beside another object (one that a compiler cache restored, one copied in)
// is not that object's. The digest tells objects apart; it is no defence
// against an object made to match.
//
//===----------------------------------------------------------------------===//
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The digest of an object's bytes, as 16 hexadecimal digits.
std::string ObjectDigest(std::string_view bytes);

// The digest of the file's bytes, or nothing where it cannot be read.
std::optional<std::string> FileDigest(const std::string& path);
