#!/usr/bin/env python3
"""Tells whether two PNG files hold the same pixels, whatever their compression.

Usage: same-png-pixels.py A.png B.png     (exit 0: same pixels; 1: they differ)"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png_file  # noqa: E402

sys.exit(0 if png_file.read(sys.argv[1]) == png_file.read(sys.argv[2]) else 1)
