# The compiler and linker flags Debian builds its packages with, as
# dpkg-buildflags gives them with every hardening feature on: fortified
# library calls (-D_FORTIFY_SOURCE=2), stack protection, format checks, and a
# read-only relocation table bound at start (-z relro -z now). TARVO_HARDENING
# adds them to every target; it is on for Release builds, the build a package
# is made from. They go before the build type's own flags, so Release keeps
# its optimisation level.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(tarvo_hardening_default ON)
else()
  set(tarvo_hardening_default OFF)
endif()
option(TARVO_HARDENING "Build with Debian's hardening flags from dpkg-buildflags" ${tarvo_hardening_default})

if(TARVO_HARDENING)
  find_program(TARVO_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT TARVO_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "TARVO_HARDENING needs dpkg-buildflags (package dpkg-dev), or -DTARVO_HARDENING=OFF")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # From the source folder, so that the file prefix map names it.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${TARVO_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE tarvo_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_CXX_FLAGS " ${tarvo_CPPFLAGS} ${tarvo_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${tarvo_LDFLAGS}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${tarvo_LDFLAGS}")
  string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${tarvo_LDFLAGS}")
  message(STATUS "Hardening flags: ${tarvo_CPPFLAGS} ${tarvo_CXXFLAGS} | ${tarvo_LDFLAGS}")
endif()
