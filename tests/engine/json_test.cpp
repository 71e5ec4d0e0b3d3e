/*
 * Sets out which texts the JSON reader accepts and the exact form the writer gives. Unreadable
 * input comes back as an empty optional and not as an exception, and that includes nesting beyond
 * a fixed depth. Output is compact and keeps keys in insertion order, so the tests can compare
 * whole strings.
 */
#include "engine/json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(Json, MalformedTextGivesNullopt) {
  const char* cases[] = {
      "",               // empty
      "   \n\t",        // only white space
      "{\"a\": 1",      // truncated object
      "[1, 2",          // truncated array
      "\"open string",  // truncated string
      "{\"a\": 1} x",   // trailing garbage
      "[1] [2]",        // two documents
      "{1: 2}",         // key is not a string
      "{\"a\" 1}",      // missing colon
      "[1,]",           // trailing comma
      "{'a': 1}",       // single quotes
      "tru",            // truncated literal
      "nan",            // not a JSON value
      "01",             // leading zero
      "\"\xff\xfe\"",   // invalid UTF-8
      "\"\\u12\"",      // short escape
  };
  for (const char* text : cases) {
    EXPECT_FALSE(parseJson(text).has_value()) << "input: " << text;
  }
}

TEST(Json, WellFormedTextParses) {
  auto value = parseJson(R"({"name": "口罩", "count": 3, "ratio": 0.5, "list": [true, null]})");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ((*value)["name"].get<std::string>(), "口罩");
  EXPECT_TRUE((*value)["count"].is_number_integer());
  EXPECT_EQ((*value)["count"].get<int>(), 3);
  EXPECT_DOUBLE_EQ((*value)["ratio"].get<double>(), 0.5);
  EXPECT_TRUE((*value)["list"][1].is_null());
}

TEST(Json, DumpIsCompactOrderedAndKeepsUtf8) {
  auto value = parseJson("{ \"z\" : 1,\n \"a\" : [ 1 , 2.5 ],\n \"m\" : { \"k\" : \"😷 肥皂\" } }");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(dumpCompact(*value), R"({"z":1,"a":[1,2.5],"m":{"k":"😷 肥皂"}})");
}

TEST(Json, DumpOfBuiltValueKeepsInsertionOrderAndIntegers) {
  OrderedJson value;
  value["level"] = 7;
  value["event"] = "start";
  // 2^40 does not fit in 32 bits, so it shows that integers keep their full width and are not
  // written as floating point.
  value["big"] = std::int64_t{1} << 40;
  value["neg"] = -3;
  EXPECT_EQ(dumpCompact(value), R"({"level":7,"event":"start","big":1099511627776,"neg":-3})");
}

TEST(Json, DumpRoundTripsThroughParse) {
  // Already in compact form, so the output must match it byte for byte; -0.25 has an exact binary
  // value and loses nothing on the way.
  const std::string text = R"({"b":[{"x":null,"y":false}],"a":"tab\tquote\"","c":-0.25})";
  auto value = parseJson(text);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(dumpCompact(*value), text);
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
  // The literal is split because a b right after \xff would be read as another hex digit. The byte
  // FF never occurs in UTF-8 and is replaced by U+FFFD, the bytes EF BF BD.
  OrderedJson value = std::string(
      "a\xff"
      "b");
  EXPECT_EQ(dumpCompact(value),
            "\"a\xEF\xBF\xBD"
            "b\"");
}

// A depth of 3 gives [[[]]], which is well formed, so only the depth can make the reader refuse
// it.
std::string nestedLists(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Json, NestingUpToTheLimitParsesAndDeeperIsUnreadable) {
  EXPECT_TRUE(parseJson(nestedLists(kMaxJsonDepth)).has_value());
  EXPECT_FALSE(parseJson(nestedLists(kMaxJsonDepth + 1)).has_value());
  std::string objects;
  // The loop runs kMaxJsonDepth + 1 times, one level too deep, which shows that objects count
  // towards the limit just as lists do.
  for (int i = 0; i <= kMaxJsonDepth; ++i) objects += "{\"a\":";
  objects += "1" + std::string(kMaxJsonDepth + 1, '}');
  EXPECT_FALSE(parseJson(objects).has_value());
  // A reader that recursed through these depths could exhaust the stack, so the limit has to stop
  // it early.
  for (int depth : {100000, 200000}) EXPECT_FALSE(parseJson(nestedLists(depth)).has_value()) << depth;
  EXPECT_FALSE(parseJson(std::string(200000, '[')).has_value());  // unclosed
}

TEST(Json, BracketsInsideTextsDoNotCount) {
  // An escaped quote does not end the text: the brackets after it are still inside.
  const std::string many(kMaxJsonDepth * 2, '[');
  // The real depth is 1: the text holds four times the limit in opening brackets, half of them
  // behind the escaped quote.
  auto value = parseJson("[\"" + many + "\\\"" + many + "{}\"]");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ((*value)[0].get<std::string>(), many + "\"" + many + "{}");
}

}  // namespace
}  // namespace engine
