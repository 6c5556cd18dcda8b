"""Functional knowledge: additive."""

TECHNICAL = {}

PLAIN = {}
