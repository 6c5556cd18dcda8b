"""Functional knowledge: marine_2."""

TECHNICAL = {}

PLAIN = {}
