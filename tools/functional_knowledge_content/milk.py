"""Functional knowledge: milk."""

TECHNICAL = {}

PLAIN = {}
