#pragma once

#include <memory>
#include <string>

#include <boost/regex.hpp>

// Boost's regular expressions for the sources that use them directly, their engine
// compiled once. Boost.Regex is header-only: every batch that included it built its
// parser and its matcher again (about 150 kB of code and a third of a batch's compile
// time), and the linker kept one. The engine for the program's one character type is
// instantiated in BoostRegex.cpp; here it is declared, so a source only calls it.
#define OMNISETUP_BOOST_REGEX_ENGINE(instantiation)                                                               \
    namespace boost {                                                                                             \
    namespace BOOST_REGEX_DETAIL_NS {                                                                             \
    instantiation class basic_regex_parser<char, regex_traits<char>>;                                             \
    instantiation class basic_regex_creator<char, regex_traits<char>>;                                            \
    instantiation class perl_matcher<std::string::const_iterator,                                                 \
                                     std::allocator<sub_match<std::string::const_iterator>>, regex_traits<char>>; \
    instantiation class perl_matcher<const char*, std::allocator<sub_match<const char*>>, regex_traits<char>>;    \
    instantiation class cpp_regex_traits_implementation<char>;                                                    \
    }                                                                                                             \
    }

OMNISETUP_BOOST_REGEX_ENGINE(extern template)
