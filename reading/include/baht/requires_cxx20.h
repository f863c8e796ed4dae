// SPDX-License-Identifier: MIT
#pragma once

// Every header of the engine includes this first. They are C++20 (std::span,
// defaulted comparisons, constexpr algorithms): a program compiled to an earlier
// standard stops here, with the reason, before the first error that names none. The
// pkg-config file gives no -std, so that a program keeps its own standard, C++20 or
// later; the CMake target baht::reading asks for C++20 itself.
#if defined(_MSVC_LANG) ? _MSVC_LANG < 202002L : !defined(__cplusplus) || __cplusplus < 202002L
#error "Baht Reader's engine needs C++20 or later: compile with -std=c++20 (or a later standard)"
#endif
