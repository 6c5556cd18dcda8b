"""Functional knowledge: additive_2."""

TECHNICAL = {}

PLAIN = {}
