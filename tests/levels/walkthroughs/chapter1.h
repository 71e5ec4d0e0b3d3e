// Every ending walkthrough of the first chapter (levels 1 to 20), level by level.
#pragma once

#include <iterator>
#include <vector>

#include "levels/walkthroughs/guanqia06.h"
#include "levels/walkthroughs/guanqia07.h"
#include "levels/walkthroughs/guanqia08.h"
#include "levels/walkthroughs/guanqia09.h"
#include "levels/walkthroughs/guanqia10.h"
#include "levels/walkthroughs/guanqia11.h"
#include "levels/walkthroughs/guanqia12.h"
#include "levels/walkthroughs/guanqia13.h"
#include "levels/walkthroughs/guanqia14.h"
#include "levels/walkthroughs/guanqia15.h"
#include "levels/walkthroughs/guanqia16.h"
#include "levels/walkthroughs/guanqia17.h"
#include "levels/walkthroughs/guanqia18.h"
#include "levels/walkthroughs/guanqia19.h"
#include "levels/walkthroughs/guanqia20.h"
#include "levels/walkthroughs/jishichuli.h"
#include "levels/walkthroughs/kexueyufang.h"
#include "levels/walkthroughs/xiangjiejiejiekouzhao.h"
#include "levels/walkthroughs/zhaokouzhao_shafaxiadekouzhao.h"

// Joins the tables of the included level headers into one vector, copying the rows so that the
// caller owns the result. The append order below is the order of the result, and rows keep their
// order within each table. The using directive sits inside the function so that the short
// namespace names do not leak into files that include this header.
inline std::vector<Walkthrough> chapterOneWalkthroughs() {
  using namespace walkthroughs;
  std::vector<Walkthrough> all;
  // Taking the table by const reference keeps its array type, so std::begin and std::end work for
  // a table of any length.
  const auto append = [&all](const auto& table) {
    all.insert(all.end(), std::begin(table), std::end(table));
  };
  // A new level needs both its include above and a line here; a table that is only included
  // compiles without complaint and its rows are simply absent.
  append(zhaokouzhao_shafaxiadekouzhao::kWalkthroughs);
  append(xiangjiejiejiekouzhao::kWalkthroughs);
  append(jishichuli::kWalkthroughs);
  append(kexueyufang::kWalkthroughs);
  append(guanqia06::kWalkthroughs);
  append(guanqia07::kWalkthroughs);
  append(guanqia08::kWalkthroughs);
  append(guanqia09::kWalkthroughs);
  append(guanqia10::kWalkthroughs);
  append(guanqia11::kWalkthroughs);
  append(guanqia12::kWalkthroughs);
  append(guanqia13::kWalkthroughs);
  append(guanqia14::kWalkthroughs);
  append(guanqia15::kWalkthroughs);
  append(guanqia16::kWalkthroughs);
  append(guanqia17::kWalkthroughs);
  append(guanqia18::kWalkthroughs);
  append(guanqia19::kWalkthroughs);
  append(guanqia20::kWalkthroughs);
  return all;
}
