/*
 * Feeds the scene loader one faulty set of files after another and compares the complete error
 * line with the expected text. A table row holds the files and the message; the test at the end
 * empties the folder, writes the files, loads them and compares. The rows range from JSON syntax
 * through object, component and resource fields to templates, includes and button handlers.
 * Because whole lines are compared, the rows also fix the format: file, line, column, then the
 * object, component or field concerned, and often the path inside the JSON in brackets. Rewording
 * a loader message means updating its rows here.
 */
#include <gtest/gtest.h>

#include <utility>

#include "SceneFixture.h"

using namespace scenetest;

namespace {

// One row of the table. The members are filled by position, so their order must match the braces
// in kCases, and rows do not depend on each other because the folder is emptied between them.
struct ErrorCase {
    // Only a label: it is printed when a comparison fails and is the quickest way to find the row,
    // since the test loops over the whole table.
    const char* what;
    // Pairs of a path below the assets folder and the file's text. The loader starts at
    // scene.json, so other files matter only through an include. An empty list is a valid row: it
    // leaves the folder without a root file and expects "cannot open the file" at 1:1. A path such
    // as walls/lvl3.json needs no preparation, because Write creates the subfolder.
    std::vector<std::pair<std::string, std::string>> files;
    // The complete line, not a fragment. The position is usually where the offending value starts,
    // even for an unknown key: "postion" is reported at column 29, where its array opens. A key
    // given twice is reported at the second key instead, and a missing field at the opening brace
    // of the object lacking it. The path in brackets counts array elements from zero, so
    // /objects/0 is the first object.
    std::string expected;  // "{dir}" stands for the assets folder
};

// Wraps one object entry into a root file, so each case shows only what is wrong.
std::string WithObjects(const std::string& objects) {
    return "{ \"objects\": [\n" + objects + "\n] }";
}

// Some rows fix which fault wins or where it is placed. A syntax error is reported even when a key
// given twice comes before it. A bad template field is located in the template but names the
// object using it, b1. For nesting, the root object is level 1 and its text fills 13 columns, so
// the 64th bracket, at column 77, opens level 65 and is refused. An integer out of range inside a
// list is reported at the list, whereas a bad element of a vector list is reported at the element
// itself, with its index.
const std::vector<ErrorCase> kCases = {
    {"syntax error with its line and column",
     {{"scene.json", "{ \"objects\": [\n  { \"name\": \"a\", }\n] }"}},
     "{dir}/scene.json:2:18: syntax error while parsing object key - unexpected '}'; expected string "
     "literal"},
    {"empty file",
     {{"scene.json", ""}},
     "{dir}/scene.json:1:1: syntax error while parsing value - unexpected end of input; expected '[', '{', "
     "or a literal"},
    {"invalid UTF-8 in a string",
     {{"scene.json", "{ \"objects\": [ { \"name\": \"\xff\" } ] }"}},
     "{dir}/scene.json:1:27: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last "
     "read: '\"\xFF'"},
    {"number beyond a double",
     {{"scene.json", "{ \"objects\": [ 1e400 ] }"}},
     "{dir}/scene.json:1:16: number overflow parsing '1e400'"},
    {"missing root file", {}, "{dir}/scene.json:1:1: cannot open the file"},
    {"key given twice",
     {{"scene.json", WithObjects(R"(  { "name": "a", "tag": "x", "tag": "y" })")}},
     "{dir}/scene.json:2:30: key 'tag' given twice (at /objects/0/tag)"},
    {"a syntax error after a key given twice is the one reported",
     {{"scene.json", WithObjects(R"(  { "name": "a", "tag": "x", "tag": "y", })")}},
     "{dir}/scene.json:2:42: syntax error while parsing object key - unexpected '}'; expected string "
     "literal"},
    {"key given twice, once with an escape",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "t\u0061g": "x", "inner": { "tag": 1 }, "tag": "y" })")}},
     "{dir}/scene.json:2:58: key 'tag' given twice (at /objects/0/tag)"},
    {"nesting too deep",
     {{"scene.json", "{ \"objects\": " + std::string(70, '[') + std::string(70, ']') + " }"}},
     "{dir}/scene.json:1:77: nested deeper than 64 levels (at "
     "/objects/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
     "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0)"},
    {"root not an object",
     {{"scene.json", "[]"}},
     "{dir}/scene.json:1:1: expected an object, got an array of 0"},
    {"unknown top-level key",
     {{"scene.json", R"({ "object": [] })"}},
     "{dir}/scene.json:1:13: field 'object': unknown key; expected one of resources, templates, objects, "
     "include (at /object)"},
    {"objects not an array",
     {{"scene.json", R"({ "objects": {} })"}},
     "{dir}/scene.json:1:14: field 'objects': expected an array, got an object (at /objects)"},
    {"object not an object",
     {{"scene.json", WithObjects("  3")}},
     "{dir}/scene.json:2:3: field 'objects': expected an object, got a number (at /objects/0)"},
    {"unknown object key",
     {{"scene.json", WithObjects(R"(  { "name": "a", "postion": [0, 0, 0] })")}},
     "{dir}/scene.json:2:29: field 'postion': unknown key; expected one of name, tag, template, position, "
     "rotation, scale, components, children (at /objects/0/postion)"},
    {"missing name",
     {{"scene.json", WithObjects(R"(  { "tag": "a" })")}},
     "{dir}/scene.json:2:3: field 'name': missing (at /objects/0)"},
    {"name with a slash",
     {{"scene.json", WithObjects(R"(  { "name": "a/b" })")}},
     "{dir}/scene.json:2:13: field 'name': an object name must not be empty nor hold '/' (at "
     "/objects/0/name)"},
    {"name not a string",
     {{"scene.json", WithObjects(R"(  { "name": 5 })")}},
     "{dir}/scene.json:2:13: field 'name': expected a string, got a number (at /objects/0/name)"},
    {"siblings with one name",
     {{"scene.json",
       WithObjects(R"(  { "name": "wall", "children": [ { "name": "b" }, { "name": "b" } ] })")}},
     "{dir}/scene.json:2:62: object 'wall/b', field 'name': another object has the same path (at "
     "/objects/0/children/1/name)"},
    {"top-level objects of two files with one name",
     {{"scene.json", R"({ "include": ["a.json"], "objects": [ { "name": "x" } ] })"},
      {"a.json", R"({ "objects": [ { "name": "x" } ] })"}},
     "{dir}/a.json:1:26: object 'x', field 'name': another object has the same path (at /objects/0/name)"},
    {"position of the wrong length",
     {{"scene.json", WithObjects(R"(  { "name": "a", "position": [1, 2] })")}},
     "{dir}/scene.json:2:30: object 'a', field 'position': expected [x, y, z], got an array of 2 (at "
     "/objects/0/position)"},
    {"rotation element not a number",
     {{"scene.json", WithObjects(R"(  { "name": "a", "rotation": [0, "90", 0] })")}},
     "{dir}/scene.json:2:34: object 'a', field 'rotation': expected a number, got a string (at "
     "/objects/0/rotation/1)"},
    {"tag not a string",
     {{"scene.json", WithObjects(R"(  { "name": "a", "tag": null })")}},
     "{dir}/scene.json:2:25: object 'a', field 'tag': expected a string, got null (at /objects/0/tag)"},
    {"unknown kind",
     {{"scene.json", WithObjects(R"(  { "name": "a", "components": [ { "kind": "Rotat" } ] })")}},
     "{dir}/scene.json:2:44: object 'a', field 'kind': no component kind named 'Rotat' (at "
     "/objects/0/components/0/kind)"},
    {"component without kind",
     {{"scene.json", WithObjects(R"(  { "name": "a", "components": [ { "mass": 1 } ] })")}},
     "{dir}/scene.json:2:34: object 'a', field 'kind': missing (at /objects/0/components/0)"},
    {"unknown field",
     {{"scene.json", WithObjects(R"(  { "name": "a", "components": [ { "kind": "Body", "mas": 1 } ] })")}},
     "{dir}/scene.json:2:59: object 'a', component 'Body', field 'mas': the kind has no such field (at "
     "/objects/0/components/0/mas)"},
    {"enabled not a bool",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Body", "enabled": 0 } ] })")}},
     "{dir}/scene.json:2:63: object 'a', component 'Body', field 'enabled': expected true or false, got a "
     "number (at /objects/0/components/0/enabled)"},
    {"wrong field type in an included file",
     {{"scene.json", R"({ "include": ["walls/lvl3.json"] })"},
      {"walls/lvl3.json",
       "{ \"objects\": [ { \"name\": \"lvl3\", \"children\": [\n"
       "  { \"name\": \"brick7\",\n"
       "    \"components\": [ { \"kind\": \"Body\", \"mass\": \"heavy\" } ] } ] } ] }"}},
     "{dir}/walls/lvl3.json:3:47: object 'lvl3/brick7', component 'Body', field 'mass': expected a number, "
     "got a string (at /objects/0/children/0/components/0/mass)"},
    {"integer with a fraction",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "count": 3.5 } ] })")}},
     "{dir}/scene.json:2:67: object 'a', component 'Everything', field 'count': expected an integer, got a "
     "number (at /objects/0/components/0/count)"},
    {"integer out of 32 bits",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "count": 3000000000 } ] })")}},
     "{dir}/scene.json:2:67: object 'a', component 'Everything', field 'count': integer out of range (at "
     "/objects/0/components/0/count)"},
    {"integer in a list out of 32 bits",
     {{"scene.json",
       WithObjects(
           R"(  { "name": "a", "components": [ { "kind": "Everything", "table": [1, -3000000000] } ] })")}},
     "{dir}/scene.json:2:67: object 'a', component 'Everything', field 'table': integer out of range (at "
     "/objects/0/components/0/table)"},
    {"number beyond a float",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Body", "mass": 1e39 } ] })")}},
     "{dir}/scene.json:2:60: object 'a', component 'Body', field 'mass': number out of range (at "
     "/objects/0/components/0/mass)"},
    {"colour channel above 1",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "tint": [255, 0, 0] } ] })")}},
     "{dir}/scene.json:2:67: object 'a', component 'Everything', field 'tint': colour channel outside 0 to 1 "
     "(at /objects/0/components/0/tint/0)"},
    {"rect of the wrong length",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "area": [0, 0] } ] })")}},
     "{dir}/scene.json:2:66: object 'a', component 'Everything', field 'area': expected [x, y, width, "
     "height], got an array of 2 (at /objects/0/components/0/area)"},
    {"vector list element not a vector",
     {{"scene.json",
       WithObjects(
           R"(  { "name": "a", "components": [ { "kind": "Everything", "path": [[0, 0, 0], 1] } ] })")}},
     "{dir}/scene.json:2:78: object 'a', component 'Everything', field 'path': expected [x, y, z], got a "
     "number (at /objects/0/components/0/path/1)"},
    {"missing object reference",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "other": "b" } ] })")}},
     "{dir}/scene.json:2:67: object 'a', component 'Everything', field 'other': no object named 'b' (at "
     "/objects/0/components/0/other)"},
    {"ambiguous object reference",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "other": "b" } ] },
  { "name": "p", "children": [ { "name": "b" } ] }, { "name": "q", "children": [ { "name": "b" } ] })")}},
     "{dir}/scene.json:2:67: object 'a', component 'Everything', field 'other': 2 objects are named 'b'; "
     "give its path (at /objects/0/components/0/other)"},
    {"missing object path",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "other": "a/b" } ] })")}},
     "{dir}/scene.json:2:67: object 'a', component 'Everything', field 'other': no object at path 'a/b' (at "
     "/objects/0/components/0/other)"},
    {"object without the component a field wants",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "target": "a" } ] })")}},
     "{dir}/scene.json:2:68: object 'a', component 'Everything', field 'target': object 'a' has no component "
     "of the field's kind (at /objects/0/components/0/target)"},
    {"reference not a string",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "other": null } ] })")}},
     "{dir}/scene.json:2:67: object 'a', component 'Everything', field 'other': expected a string, got null "
     "(at /objects/0/components/0/other)"},
    {"missing sprite",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "icon": "coin" } ] })")}},
     "{dir}/scene.json:2:66: object 'a', component 'Everything', field 'icon': no sprite named 'coin' (at "
     "/objects/0/components/0/icon)"},
    {"missing material",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "look": "red" } ] })")}},
     "{dir}/scene.json:2:66: object 'a', component 'Everything', field 'look': no material named 'red' (at "
     "/objects/0/components/0/look)"},
    {"unknown template",
     {{"scene.json", WithObjects(R"(  { "name": "a", "template": "brik" })")}},
     "{dir}/scene.json:2:30: object 'a', field 'template': no template named 'brik' (at "
     "/objects/0/template)"},
    {"template defined twice",
     {{"scene.json", R"({ "include": ["a.json"], "templates": { "brick": {} } })"},
      {"a.json", R"({ "templates": { "brick": {} } })"}},
     "{dir}/a.json:1:27: template 'brick': another template has this name (at /templates/brick)"},
    {"template with children",
     {{"scene.json", R"({ "templates": { "brick": { "children": [] } } })"}},
     "{dir}/scene.json:1:41: template 'brick', field 'children': unknown key; expected one of tag, position, "
     "rotation, scale, components (at /templates/brick/children)"},
    {"bad field in a template, named for the object using it",
     {{"scene.json", R"({ "templates": { "brick": { "components": [ { "kind": "Body", "mass": [1] } ] } },
  "objects": [ { "name": "b1", "template": "brick" } ] })"}},
     "{dir}/scene.json:1:71: object 'b1', component 'Body', field 'mass': expected a number, got an array of "
     "1 (at /templates/brick/components/0/mass)"},
    {"sprite defined in two files",
     {{"scene.json", R"({ "include": ["a.json"], "resources": { "sprites": [ { "name": "coin" } ] } })"},
      {"a.json", R"({ "resources": { "sprites": [ { "name": "coin" } ] } })"}},
     "{dir}/a.json:1:41: sprite 'coin', field 'name': another sprite has this name (at "
     "/resources/sprites/0/name)"},
    {"unknown sprite shape",
     {{"scene.json", R"({ "resources": { "sprites": [ { "name": "coin", "shape": "star" } ] } })"}},
     "{dir}/scene.json:1:58: sprite 'coin', field 'shape': expected one of rect, rounded, circle, icon, "
     "segments (at /resources/sprites/0/shape)"},
    {"unknown material key",
     {{"scene.json", R"({ "resources": { "materials": [ { "name": "red", "colour": [1, 0, 0] } ] } })"}},
     "{dir}/scene.json:1:60: material 'red', field 'colour': unknown key; expected one of name, color, "
     "emission, smoothness, joints (at /resources/materials/0/colour)"},
    {"resource without a name",
     {{"scene.json", R"({ "resources": { "materials": [ {} ] } })"}},
     "{dir}/scene.json:1:33: field 'name': missing (at /resources/materials/0)"},
    {"missing included file",
     {{"scene.json", R"({ "include": ["walls/lvl9.json"] })"}},
     "{dir}/scene.json:1:15: field 'include': cannot open the file '{dir}/walls/lvl9.json' (at /include/0)"},
    {"file included twice",
     {{"scene.json", R"({ "include": ["a.json", { "file": "a.json" }] })"}, {"a.json", "{}"}},
     "{dir}/scene.json:1:35: field 'file': 'a.json' is included twice (at /include/1/file)"},
    {"include leaving the assets folder",
     {{"scene.json", R"({ "include": ["../secret.json"] })"}},
     "{dir}/scene.json:1:15: field 'include': expected a relative path without '.', '..' or '\\' (at "
     "/include/0)"},
    {"include inside an included file",
     {{"scene.json", R"({ "include": ["a.json"] })"}, {"a.json", R"({ "include": ["b.json"] })"}},
     "{dir}/a.json:1:14: field 'include': unknown key; expected one of resources, templates, objects (at "
     "/include)"},
    {"include parent missing",
     {{"scene.json", R"({ "include": [ { "file": "a.json", "parent": "Walls" } ] })"}, {"a.json", "{}"}},
     "{dir}/scene.json:1:46: field 'parent': no object named 'Walls' (at /include/0/parent)"},
    {"syntax error in an included file",
     {{"scene.json", R"({ "include": ["a.json"] })"},
      {"a.json", "{\n  \"objects\": [ { \"name\": \"a\" ]\n}"}},
     "{dir}/a.json:2:30: syntax error while parsing object - unexpected ']'; expected '}'"},
    {"button bound to a handler no component has",
     {{"scene.json",
       WithObjects(
           R"(  { "name": "b", "components": [ { "kind": "Button", "onClick": "Menu.OnPlayClik" } ] })")}},
     "{dir}/scene.json:2:65: object 'b', component 'Button', field 'onClick': no component has the handler "
     "'Menu.OnPlayClik' (at /objects/0/components/0/onClick)"},
    {"line break in a name stays on one line",
     {{"scene.json",
       WithObjects(R"(  { "name": "a", "components": [ { "kind": "Everything", "other": "x\ny" } ] })")}},
     "{dir}/scene.json:2:67: object 'a', component 'Everything', field 'other': no object named 'x\\u000ay' "
     "(at /objects/0/components/0/other)"},
};

}  // namespace

// The rows share one fixture object, and with it one folder and one registry, whose kinds stay
// registered throughout. The scene is not shared: LoadError builds a new one per call, so objects,
// templates or sprites from one row cannot cause a duplicate-name error in the next.
TEST_F(SceneLoadTest, EveryFaultStopsTheLoadWithOneLineNamingWhereAndWhat) {
    for (const ErrorCase& c : kCases) {
        // Files of the row before must go first. The row without a root file would otherwise find
        // an old scene.json, and an a.json left behind could hide an include that a row forgot to
        // supply.
        std::filesystem::remove_all(dir_);
        // Write would create the folder by itself, but the row with no files never calls it.
        // Creating it here makes that row test an absent file in an existing folder.
        std::filesystem::create_directories(dir_);
        // The order of the files within a row does not matter, because loading starts only after
        // the last one is written.
        for (const auto& [file, text] : c.files) Write(file, text);
        // The temporary folder has a different name in each run, so LoadError puts "{dir}" in its
        // place, which is what the table contains. If the loader accepts the files, the result is
        // "loaded", and the comparison fails with that word in its output instead of passing
        // unnoticed.
        std::string line = LoadError();
        // A mismatch does not end the loop, so one run lists all the rows affected by a change of
        // wording.
        EXPECT_EQ(line, c.expected) << c.what;
        EXPECT_EQ(line.find('\n'), std::string::npos) << c.what;
    }
}
