# Run by CPack on the files it has installed for the package, before it packs them: drops the compiler's
# notes from the program, as Debian's helpers strip them. CPack then moves the program's debugging data
# into the debug-symbols package and strips the rest.
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_BLACKWHITE_PROGRAM}")
execute_process(COMMAND "${CPACK_BLACKWHITE_OBJCOPY}" --remove-section=.comment --remove-section=.note "${program}"
                COMMAND_ERROR_IS_FATAL ANY)
