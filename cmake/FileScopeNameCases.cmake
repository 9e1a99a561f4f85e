# The check of class sources' file-scope names (FileScopeNames.cmake) on
# sources written here: two class sources that each define an inline helper
# of the same name, with different bodies, stop it, each named with its helper;
# each other way of declaring a name at file scope stops it, naming the name;
# and the forms that keep a name the source's own, or that define a member,
# pass.
# Run as: cmake -DMODULE=<FileScopeNames.cmake> -DWORK_DIR=<dir> -P FileScopeNameCases.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

# check(<out> <sources>...): the check's output, empty when it passes.
function(check out)
  list(TRANSFORM ARGN PREPEND ${WORK_DIR}/)
  string(REPLACE ";" "," sources "${ARGN}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${sources} -DSTAMP=${WORK_DIR}/stamp -DROOT=${WORK_DIR}
                          -P ${MODULE}
                  RESULT_VARIABLE failed ERROR_VARIABLE output OUTPUT_VARIABLE output)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  if(failed AND EXISTS ${WORK_DIR}/stamp)
    message(FATAL_ERROR "the check failed and left its stamp: ${output}")
  endif()
  if(NOT failed AND NOT output STREQUAL "")
    message(FATAL_ERROR "the check passed with output: ${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

set(problems "")
function(expect_named output source name)
  if(NOT output MATCHES "${source} declares `${name}` at file scope, neither static nor in its unnamed namespace: another source's `${name}` can take its place when the library is linked\\. Put it in the source's unnamed namespace \\(namespace { \\.\\.\\. }\\) or declare it static\\.")
    set(problems "${problems}\n${source} does not have `${name}` named: ${output}" PARENT_SCOPE)
  endif()
endfunction()

# The same helper in two sources, each with a body of its own.
foreach(width 4 8)
  file(WRITE ${WORK_DIR}/TarselMessageWidth${width}.cpp "#include \"TarselMessageWidth${width}.h\"

inline long Width() { return ${width}; }

long CTarselMessageWidth${width}::GetWidth() const { return Width(); }
")
endforeach()
check(output TarselMessageWidth4.cpp TarselMessageWidth8.cpp)
expect_named("${output}" TarselMessageWidth4.cpp Width)
expect_named("${output}" TarselMessageWidth8.cpp Width)

# Each other way of declaring a name at file scope, and the name it declares
# (@ stands for a semicolon).
set(cases
  "long Twice(long v) { return 2 * v@ }" Twice
  "constexpr long Limit() { return 3@ }" Limit
  "template <typename T>\nT Same(T v)\n{\n    return v@\n}" Same
  "struct Row {\n    long a@\n    long Get() const { return a@ }\n}@" Row
  "class Cell {\npublic:\n    long b = 0@\n}@" Cell
  "enum class Kind : long { A, B }@" Kind
  "namespace Helpers {\ninline long One() { return 1@ }\n}  // namespace Helpers" Helpers
  "inline constexpr long kLimit = 3@" kLimit
  "long g_count = 0@" g_count
  "extern const long kShared@" kShared
  "const std::vector<long> kList{1, 2}@" kList)
set(pairs ${cases})
set(index 0)
while(pairs)
  list(POP_FRONT pairs code name)
  math(EXPR index "${index} + 1")
  string(REPLACE "@" ";" code "${code}")
  file(WRITE ${WORK_DIR}/Rejected${index}.cpp "#include \"TarselMessageX.h\"\n\n${code}\n\nTSL_DEFINE_MESSAGE(CTarselMessageX, \"{0}\")\n")
  check(output Rejected${index}.cpp)
  expect_named("${output}" Rejected${index}.cpp ${name})
endwhile()

# What keeps a name the source's own, and the definitions of members, pass:
# text in comments, strings and macros included.
file(WRITE ${WORK_DIR}/Accepted.cpp [=[
#include "TarselMessageX.h"

#include "Messages/framework/MessageDefinition.h"

#define TWICE(v) \
    inline long Twice() { return 2 * (v); }

// inline long Commented() { return 1; }
/* struct Commented {
   }; */

namespace {

inline long Width() { return 4; }
struct Row {
    long a;
};
template <typename T>
T Same(T v)
{
    return v;
}

}  // namespace

static long Twice(long v) { return 2 * v; }
[[maybe_unused]] static const std::vector<long> kList{1, 2};
using M = CTarselMessageX;
using namespace Tarsel;
typedef std::vector<long> Longs;
static_assert(sizeof(long) == 8, "LP64");

TSL_LAYOUT(CTarselMessageX)
{
    static constexpr FieldDesc fields[] = {
        TSL_FIELD(List, 10),
    };
    static constexpr TypeRow rows[] = {
        TSL_ROW((1, TSL_TYPES(4, 6)), List),
    };
    static constexpr MessageDescriptor descriptor{"X", fields, rows};
};

CTarselMessageX::CTarselMessageX(CTarselMessageXMessageType type)
    : Tarsel::CTarselMessageTypes(type), m_List{1, 2}, m_Text{L"{"}, m_Brace('}')
{
}

CTarselMessageX::~CTarselMessageX() = default;

CTarselMessageX::operator bool() const { return !m_List.empty(); }

CTarselMessageX& CTarselMessageX::operator=(const CTarselMessageX& other)
{
    m_List = other.m_List;
    return *this;
}

std::vector<long> CTarselMessageX::Lists() const { return {Width(), Same(Twice(1))}; }

const long CTarselMessageX::kLimit = 3;

TSL_GETTER(long CTarselMessageX::GetList() const, List)
TSL_PLAIN_SETTER(void CTarselMessageX::SetList(const std::vector<long>& List), List)
TSL_DEFINE_MESSAGE(CTarselMessageX, "{6C1E2F0A-3B7D-4E59-8A21-0F4D5C6B7A81}")
]=])
check(output Accepted.cpp)
if(NOT output STREQUAL "")
  string(APPEND problems "\nAccepted.cpp is refused: ${output}")
endif()

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message("a class source's file-scope name that is neither static nor in its unnamed namespace stops the check, naming it, and only such a name")
