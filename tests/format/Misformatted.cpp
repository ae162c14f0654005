// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Left as it is on purpose: the format check must fail on this file.
int  Sum( int a,int b ){ return a+b; }
