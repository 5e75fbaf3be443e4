# Writes the SHA-1 of the game classes' sources (paths and contents, in
# path order) as 40 hex digits: the reference that the movie's code tag
# carries to the build of the classes.
file(GLOB_RECURSE sources RELATIVE ${source_root}
  ${source_root}/vortamel_fla/*.h ${source_root}/vortamel_fla/*.cpp)
list(FILTER sources EXCLUDE REGEX "/tests/")
list(SORT sources)
set(all "")
foreach(source IN LISTS sources)
  file(READ ${source_root}/${source} content HEX)
  string(APPEND all "${source}:${content};")
endforeach()
string(SHA1 digest "${all}")
file(WRITE ${output}.tmp "${digest}\n")
file(COPY_FILE ${output}.tmp ${output} ONLY_IF_DIFFERENT)
