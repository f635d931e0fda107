# Run by cpack first: the package's Depends come from the libraries its programs need, which
# dpkg-shlibdeps reads from the files that `file` finds to be programs. Without either the
# package would name none of them, so it is not made.
cmake_policy(SET CMP0109 NEW) # a program found must be executable
set(missing)
set(packages)
foreach(tool_package dpkg-shlibdeps:dpkg-dev file:file)
  string(REPLACE ":" ";" pair ${tool_package})
  list(GET pair 0 tool)
  list(GET pair 1 package)
  find_program(YOMBA_TOOL_${package} ${tool})
  if(NOT YOMBA_TOOL_${package})
    list(APPEND missing "${tool} (Debian package ${package})")
    list(APPEND packages ${package})
  endif()
endforeach()
if(missing)
  list(JOIN missing " and " named)
  list(JOIN packages " " packages)
  message(FATAL_ERROR "The package needs ${named} to find the libraries its programs use: "
    "apt-get install ${packages}, then run cpack again.")
endif()
