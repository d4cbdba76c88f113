# Writes OUTPUT, a C++ file holding every BMP of BITMAP_DIR (<id>.bmp) and ICON_DIR (<id>-<pixels>.bmp)
# as byte arrays with a table of them, so the program carries its art inside itself.
# Run as: cmake -DOUTPUT=... -DBITMAP_DIR=... -DICON_DIR=... -P EmbedResources.cmake
file(GLOB bitmaps ${BITMAP_DIR}/*.bmp)
file(GLOB icons ${ICON_DIR}/*.bmp)
list(SORT bitmaps)
list(SORT icons)

string(REPEAT "[0-9a-f]" 48 row_pattern)
set(arrays "")
set(bitmap_rows "")
set(icon_rows "")

function(embed_file path name out)
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "(${row_pattern})" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  set(${out} "const uint8_t ${name}[] = {\n${hex}};\n" PARENT_SCOPE)
endfunction()

foreach(path ${bitmaps})
  get_filename_component(id ${path} NAME_WE)
  embed_file(${path} bitmap_${id} text)
  string(APPEND arrays "${text}")
  string(APPEND bitmap_rows "    {${id}, bitmap_${id}, sizeof(bitmap_${id})},\n")
endforeach()

foreach(path ${icons})
  get_filename_component(stem ${path} NAME_WE)
  string(REPLACE "-" ";" parts ${stem})
  list(GET parts 0 id)
  list(GET parts 1 pixels)
  embed_file(${path} icon_${id}_${pixels} text)
  string(APPEND arrays "${text}")
  string(APPEND icon_rows "    {${pixels}, {${id}, icon_${id}_${pixels}, sizeof(icon_${id}_${pixels})}},\n")
endforeach()

if(bitmap_rows STREQUAL "")
  set(bitmap_rows "    {0, nullptr, 0},\n")
endif()
if(icon_rows STREQUAL "")
  set(icon_rows "    {0, {0, nullptr, 0}},\n")
endif()

file(WRITE ${OUTPUT}.tmp "// Generated from res/bitmaps and res/icons by res/EmbedResources.cmake; do not edit.
#include \"res/EmbeddedTables.h\"

namespace {
${arrays}}  // namespace

const EmbeddedResource EmbeddedBitmapTable[] = {
${bitmap_rows}};
const uint32_t EmbeddedBitmapCount = sizeof(EmbeddedBitmapTable) / sizeof(EmbeddedBitmapTable[0]);

const EmbeddedIconImage EmbeddedIconTable[] = {
${icon_rows}};
const uint32_t EmbeddedIconCount = sizeof(EmbeddedIconTable) / sizeof(EmbeddedIconTable[0]);
")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
