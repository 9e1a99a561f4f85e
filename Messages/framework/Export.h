// What the library exports: its API (the message classes, the framework's bases,
// the property bag and its operations, the exception, the text converters, and
// the framework functions that the definition macros expand to). Everything else
// (layouts, codecs, internals) is hidden, so that the library loads quickly, can
// be unloaded, and keeps its internals free to change.
#pragma once

#define TSL_API __attribute__((visibility("default")))
