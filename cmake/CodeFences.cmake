# The recipe's code blocks as tsl_extract_code_blocks reads them: each case is a
# small page, extracted in a cmake of its own, which must write exactly the
# files that the case names with their text, or stop with the sentence that the
# case names. A fence that names a file is never passed over. (The texts hold
# no semicolon, which a CMake list would split.)
# Run as: cmake -DMODULE=<ExtractCodeBlocks.cmake> -DWORK_DIR=<dir> -P CodeFences.cmake
cmake_minimum_required(VERSION 3.25)

if(DEFINED PAGE)
  # One extraction.
  include(${MODULE})
  tsl_extract_code_blocks(${PAGE} ${OUT} written)
  message("written: ${written}")
  return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
set(failures "")

# fence_case(<name> <page> WRITES <path> <text>... | STOPS <sentence>)
function(fence_case name page)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "STOPS" "WRITES")
  set(dir ${WORK_DIR}/${name})
  file(WRITE ${dir}/page.md "${page}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DMODULE=${MODULE} -DPAGE=${dir}/page.md -DOUT=${dir}/out
                          -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(wrong "")
  if(arg_STOPS)
    # CMake wraps a long sentence.
    string(REPLACE " " "[ \n]+" sentence "${arg_STOPS}")
    if(result EQUAL 0 OR NOT output MATCHES "${sentence}")
      set(wrong "does not stop with \"${arg_STOPS}\"")
    endif()
  elseif(NOT result EQUAL 0)
    set(wrong "stops")
  else()
    set(paths "")
    while(arg_WRITES)
      list(POP_FRONT arg_WRITES path text)
      list(APPEND paths ${path})
      if(NOT EXISTS ${dir}/out/${path})
        string(APPEND wrong " writes no ${path},")
      else()
        file(READ ${dir}/out/${path} got)
        if(NOT got STREQUAL text)
          string(APPEND wrong " writes ${path} as [${got}], not [${text}],")
        endif()
      endif()
    endwhile()
    file(GLOB_RECURSE all RELATIVE ${dir}/out ${dir}/out/*)
    list(REMOVE_ITEM all ${paths})
    if(all)
      string(APPEND wrong " also writes ${all}")
    endif()
  endif()
  if(wrong)
    set(failures "${failures}${name}: ${wrong}\n${output}\n" PARENT_SCOPE)
  endif()
endfunction()

fence_case(any_language "
Text.

```c++ src/A.cpp
int a
```

```cmake src/sources.cmake
add(A)
```
" WRITES src/A.cpp "int a\n" src/sources.cmake "add(A)\n")

fence_case(indented_tildes_and_a_longer_close "
- item:

  ~~~cpp src/B.h
  int b

    int c
  ~~~~

end
" WRITES src/B.h "int b\n\n  int c\n")

fence_case(a_fence_inside_a_longer_one "
````markdown doc/Fence.md
```cpp x.h
```
````
" WRITES doc/Fence.md "```cpp x.h\n```\n")

fence_case(blocks_without_a_file "
```cpp
int shown
```

```
```cpp not-a-fence.h
```
" WRITES)

# A fence in a list item is indented by spaces; the page has none elsewhere.
fence_case(in_a_nested_list_item "
- outer
  - inner:

    ```cpp src/N.h
    int n

      int m
    ```
" WRITES src/N.h "int n\n\n  int m\n")

fence_case(in_a_block_quote "
> Quoted:
>
> ```cpp src/Q.h
> int q
> ```
" STOPS "a fence stands at the start of its line or indented by spaces")

fence_case(after_a_tab "
- item:

\t```cpp src/T.h
\tint t
\t```
" STOPS "a fence stands at the start of its line or indented by spaces")

fence_case(after_a_list_marker "
- ```cpp src/S.h
  int s
  ```
" STOPS "a fence stands at the start of its line or indented by spaces")

fence_case(a_line_indented_less_than_its_fence "
- item:

  ```cpp src/Y.h
  int y
int z
  ```
" STOPS "is indented less than its fence")

fence_case(path_where_the_language_goes "
```src/C.h
int c
```
" STOPS "names a file where its language goes")

fence_case(two_paths "
```cpp src/D.h src/E.h
int d
```
" STOPS "names more than one file")

fence_case(path_out_of_the_tree "
```cpp ../F.h
int f
```
" STOPS "is not a path in the tree")

fence_case(not_closed "
```cpp src/G.h
int g
" STOPS "is not closed")

fence_case(closed_by_the_other_mark "
```cpp src/H.h
int h
~~~
" STOPS "is not closed")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message("every fence that names a file is written, or stops the extraction")
