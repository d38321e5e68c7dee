# The kernel stands below the method's steps: a file of it may include the
# standard library, the kernel's own headers and the problem state it works
# on, nothing above them. Run with -DKERNEL=folder; fails naming the first
# include from above.
cmake_minimum_required(VERSION 3.20)
set(BELOW_KERNEL problem.h big_m.h)
file(GLOB files ${KERNEL}/*.h ${KERNEL}/*.cpp)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS ${KERNEL}/${header} AND NOT header IN_LIST BELOW_KERNEL)
      message(FATAL_ERROR "${file}: includes ${header}, which stands above the kernel")
    endif()
  endforeach()
endforeach()
