# cmake -DBUILD_DIR=build -DDIST_DIR=build/dist/TARVO -P cmake/MakeDist.cmake
# The distribution folder: what `cmake --install` puts in place, with the
# programs at the folder's top (the installer copies the folder its program
# runs from), the installer's marker and the marker of the first start.
foreach(var BUILD_DIR DIST_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "MakeDist.cmake needs -D${var}=...")
  endif()
endforeach()
set(stage ${DIST_DIR}.stage)
file(REMOVE_RECURSE ${DIST_DIR} ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --strip
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "installing ${BUILD_DIR} into ${stage} failed")
endif()
file(GLOB programs ${stage}/bin/*)
file(COPY ${programs} DESTINATION ${DIST_DIR})
file(COPY ${stage}/share DESTINATION ${DIST_DIR})
file(REMOVE_RECURSE ${stage})
# The bus's activation file names the program by its installed path, which
# only the installer knows: it writes one; the folder carries none.
file(REMOVE_RECURSE ${DIST_DIR}/share/dbus-1)
# Started from this folder, the program deletes the first marker and installs
# itself; the copy keeps the second, which its first start deletes.
file(WRITE ${DIST_DIR}/~tarvosetup/tarvosf.txt "")
file(WRITE ${DIST_DIR}/tarvodf.txt "")
message(STATUS "distribution folder: ${DIST_DIR}")
