"""Functional knowledge: additive_3."""

TECHNICAL = {}

PLAIN = {}
