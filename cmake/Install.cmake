# `cmake --install` lays the game out as the set-up does: programs in bin/, the
# data directory in share/kvrn, desktop entries, icons and manual pages, and
# the App Paths record the front end reads. The distribution folder build/dist holds the
# front end, the set-up and the read-me side by side.

include(GNUInstallDirs)

foreach(program kvrn roomsave)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()
# The data files the generators wrote, as their lists in the data directory's
# "generated" folder name them (the set-up installs the same): previews or
# stale files left in the folder stay out.
install(CODE "set(kvrn_data_dir \"${KVRN_DATA_DIR}\")")
install(CODE [[
  file(GLOB kvrn_data_lists "${kvrn_data_dir}/generated/*.list")
  if(NOT kvrn_data_lists)
    message(FATAL_ERROR "${kvrn_data_dir} has no list of generated files (generated/*.list); build it again")
  endif()
  foreach(list ${kvrn_data_lists})
    file(STRINGS "${list}" kvrn_data_files)
    foreach(relative IN LISTS kvrn_data_files)
      if(relative STREQUAL "" OR IS_ABSOLUTE "${relative}" OR relative MATCHES "(^|/)\\.\\.(/|$)")
        message(FATAL_ERROR "${list} lists ${relative}, which is no file of the data directory")
      endif()
      get_filename_component(folder "${relative}" DIRECTORY)
      file(INSTALL "${kvrn_data_dir}/${relative}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/kvrn/${folder}")
    endforeach()
  endforeach()
]])

# The manual pages: copied into the build tree's share/man/man6, where the
# set-up finds them beside bin/ (as it finds the roomsave icon), and installed.
set(KVRN_MANUAL_PAGES kvrn.6 roomsave.6 setup.6)
set(manuals)
foreach(page ${KVRN_MANUAL_PAGES})
  set(built ${CMAKE_BINARY_DIR}/share/man/man6/${page})
  add_custom_command(OUTPUT ${built}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/man/${page} ${built}
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page})
  list(APPEND manuals ${built})
endforeach()
add_custom_target(kvrn_manual_pages ALL DEPENDS ${manuals})
install(FILES ${manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

if(TARGET setup)
  # Desktop entries name the installed programs, so they are written for the
  # prefix chosen at install time; the set-up records that prefix for the front end.
  install(CODE [[
    cmake_policy(SET CMP0007 NEW)
    foreach(entry "kvrn|Corvanna|Hunt elk, moose, black bear and bighorn ram|Game,ActionGame,"
                  "roomsave|Corvanna Utility|Game settings and trophy-room backup|Game,Utility,")
      string(REPLACE "|" ";" fields "${entry}")
      list(GET fields 0 program)
      list(GET fields 1 name)
      list(GET fields 2 comment)
      list(GET fields 3 categories)
      string(REPLACE "," ";" categories "${categories}")
      set(file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${program}.desktop")
      file(WRITE "${file}" "[Desktop Entry]\nType=Application\nName=${name}\nComment=${comment}\nExec=\"${CMAKE_INSTALL_PREFIX}/bin/${program}\"\nIcon=${program}\nTerminal=false\nCategories=${categories}\n")
      message(STATUS "Installing: ${file}")
      set(icon "${CMAKE_INSTALL_PREFIX}/share/kvrn/icons/${program}.png")
      if(EXISTS "$ENV{DESTDIR}${icon}")
        # file(INSTALL) puts DESTDIR before the destination itself.
        file(INSTALL "$ENV{DESTDIR}${icon}"
             DESTINATION "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/48x48/apps")
      endif()
    endforeach()
  ]])
  # The set-up itself goes along (out of PATH), to register a staged package
  # once it is installed.
  install(TARGETS setup RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/kvrn)
  # A staging install (DESTDIR set, as packagers run it) registers nothing: the
  # files are not where the record would say until the package is installed.
  install(CODE "if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    execute_process(COMMAND $<TARGET_FILE:setup> --register-only --prefix \"\${CMAKE_INSTALL_PREFIX}\")
  else()
    message(STATUS \"Staged into \$ENV{DESTDIR}: nothing was registered for the front end. Once the package is installed, register it with: \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/kvrn/setup --register-only --prefix \${CMAKE_INSTALL_PREFIX}\")
  endif()")

  set(dist ${CMAKE_BINARY_DIR}/dist)
  add_custom_target(kvrn_dist ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:setup> ${dist}/setup
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:kvrn_install> ${dist}/install
    COMMAND ${CMAKE_COMMAND} -DFROM=${KVRN_DATA_DIR}/readme.txt -DTO=${dist}/readme.txt
            -P ${CMAKE_SOURCE_DIR}/cmake/CopyIfPresent.cmake
    DEPENDS setup kvrn_install kvrn_data kvrn_manual_pages
    COMMENT "Assembling the distribution folder")
endif()
