# tarvo_install_gzipped(FILE DESTINATION): installs FILE (relative to the
# calling folder) as FILE.gz into DESTINATION, compressed at build time as
# Debian keeps manual pages and changelogs: at the highest level, without the
# file's name and time, so that every build makes the same bytes.
find_program(TARVO_GZIP gzip REQUIRED)

function(tarvo_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gzipped
                     COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${TARVO_GZIP} ${source} ${gzipped}
                     DEPENDS ${source}
                     COMMENT "Compressing ${file}"
                     VERBATIM)
  string(MAKE_C_IDENTIFIER "tarvo_gzipped_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()
