# Run by cpack after it made the package: its Depends must name the libraries of its programs
# (dpkg-shlibdeps adds them to the fixed CPACK_DEBIAN_PACKAGE_DEPENDS). A package that names
# none would install and then fail to start, so it is removed and cpack fails.
string(REPLACE "," ";" fixed "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
list(TRANSFORM fixed STRIP)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  execute_process(COMMAND dpkg-deb --field "${deb}" Depends
    OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE read)
  string(REPLACE "," ";" found "${depends}")
  list(TRANSFORM found STRIP)
  list(REMOVE_ITEM found ${fixed})
  if(NOT read EQUAL 0 OR NOT found)
    file(REMOVE "${deb}")
    message(FATAL_ERROR "${deb} names no library of its programs in Depends "
      "(\"${depends}\"): it would not start where they are missing, so it was removed. "
      "dpkg-shlibdeps (Debian package dpkg-dev) makes that list; see cpack's warnings above.")
  endif()
endforeach()
