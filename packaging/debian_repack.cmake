# Run by CPack on the packages it has made: packs each again as Debian's own tools pack theirs, with both
# members compressed with xz (CPack compresses the control member with gzip whatever it is asked), and
# completes the debug-symbols package as Debian's helpers make one. SOURCE_DATE_EPOCH, which
# scripts/package sets, is each archive's time and the latest any file in it may carry.
function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# What CPack leaves out of a debug-symbols package or gets wrong in it: it is built from the same source
# as the package it belongs to; the debugging files are data, not programs; the sums of its files name
# them from the package's root, not the builder's folder; and it has the documentation of the package it
# belongs to, through a link to that package's folder.
function(complete_debug_package tree)
  file(READ "${tree}/DEBIAN/control" control)
  string(REGEX REPLACE "(^|\n)(Package: [^\n]*\n)" "\\1\\2Source: ${CPACK_PACKAGE_NAME}\n" control "${control}")
  file(WRITE "${tree}/DEBIAN/control" "${control}")

  file(GLOB_RECURSE debug_files "${tree}/usr/lib/debug/*")
  file(CHMOD ${debug_files} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

  file(MAKE_DIRECTORY "${tree}/usr/share/doc")
  file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${tree}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym" SYMBOLIC)

  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/usr/*")
  list(SORT files)
  set(sums "")
  foreach(file IN LISTS files)
    if(NOT IS_SYMLINK "${tree}/${file}")
      file(MD5 "${tree}/${file}" sum)
      string(APPEND sums "${sum}  ${file}\n")
    endif()
  endforeach()
  file(WRITE "${tree}/DEBIAN/md5sums" "${sums}")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  run(dpkg-deb --raw-extract "${package}" "${tree}")
  if(package MATCHES "\\.ddeb$")
    complete_debug_package("${tree}")
  endif()
  # One thread, so that the compressed bytes are the same on a machine of any number of processors.
  run(dpkg-deb --root-owner-group -Zxz --threads-max=1 --build "${tree}" "${package}")
  file(REMOVE_RECURSE "${tree}")
endforeach()
